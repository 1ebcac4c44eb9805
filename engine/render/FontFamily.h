#pragma once
// A typeface by resource name, regular and bold. "Fonts/UI" finds Fonts/UI.ttf (or .otf) under the
// content roots, or a descriptor Fonts/UI.json listing candidate files, the first existing one used:
//   {"regular": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", ...], "bold": [...]}
// (relative entries are relative to the descriptor). Without a bold file, bold is synthesised. A name
// that resolves to nothing falls back, with one warning, to the system's DejaVu Sans or Noto Sans.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Font;

class FontFamily {
  public:
    FontFamily(std::string regularFile, std::string boldFile);
    ~FontFamily();

    // By resource name, with the system fallback; null only when no font exists at all.
    static std::shared_ptr<FontFamily> Load(std::string_view name);
    static std::shared_ptr<FontFamily> SystemDefault();
    // Reads a descriptor or font file found by Resources; null when it names no existing file.
    static std::shared_ptr<FontFamily> FromFile(const std::string& path);

    // The face at a pixel size, made on first use and owned by the family; null if it cannot open.
    Font* Get(int pixelSize, bool bold);
    const std::string& regularFile() const { return regular_; }
    const std::string& boldFile() const { return bold_; }

  private:
    std::string regular_;
    std::string bold_;
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> faces_;
};

}  // namespace engine
