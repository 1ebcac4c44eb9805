#pragma once
// Badges: a coloured disc with one to three initials in white bold type, for elements whose icon is
// not an emoji (or whose emoji the font lacks).

#include <map>
#include <optional>
#include <string>

#include "icons/Color.h"
#include "icons/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace icons {

struct Badge {
    Rgb color;
    std::string text;
};

class BadgePainter {
  public:
    // Logs one line when the font cannot be opened; badges are then drawn without their text.
    explicit BadgePainter(std::string fontPath);
    ~BadgePainter();
    BadgePainter(const BadgePainter&) = delete;
    BadgePainter& operator=(const BadgePainter&) = delete;

    // A `size` x `size` picture, transparent outside the disc. Safe to call from several threads.
    Image Paint(const Badge& badge, int size);

  private:
    TTF_Font* FontAt(int points);  // with the SDL lock held
    std::optional<Image> RenderText(const std::string& text, int points);

    std::string fontPath_;
    bool fontFailed_ = false;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace icons
