#pragma once
// One option of an opened Dropdown list: put on the root of what the drop-down's item template
// builds, naming the parts the drop-down fills in. Picking the item is a click on its Toggle (or on a
// Button on the root when it has no Toggle).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;
class Text;
class Toggle;

class DropdownItem final : public Component {
  public:
    explicit DropdownItem(Text* text = nullptr, Image* image = nullptr, Toggle* toggle = nullptr);

    Text* text() const { return text_.Get(); }
    Image* image() const { return image_.Get(); }
    Toggle* toggle() const { return toggle_.Get(); }

  private:
    Ref<Text> text_;
    Ref<Image> image_;
    Ref<Toggle> toggle_;
};

}  // namespace engine
