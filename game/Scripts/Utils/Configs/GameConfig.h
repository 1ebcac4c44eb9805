#pragma once
// Keys and scene names shared across the game, written once here.

class GameConfig {
  public:
    // Save keys of the rating prompt and of the board's rating check.
    static constexpr const char* IS_RATED = "IsRated";
    static constexpr const char* WAS_SHOW_RATE = "WasShowRate";
    static constexpr const char* NEVER_RATE = "NeverRate";

    static constexpr const char* HOME_SCENE = "HomeScene";
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr const char* SPLASH_SCENE = "SplashScene";

    // When true, the native advert view asks for the network's published test unit.
    static constexpr bool AdmodUseIdTest = false;
};
