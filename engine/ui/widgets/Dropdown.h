#pragma once
// A pick-one-of-several widget: shows the chosen option (its text, and its image when it has one) and,
// when clicked, opens a list of all options above everything else (a canvas of its own at
// sortingOrder), built from the item template, the chosen one checked. Picking an option sets the
// value and closes the list; so do a click outside the list and Escape (without a change). A list of
// more than maxVisibleItems options scrolls. onValueChanged follows every change of the value.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class DropdownItem;
class FadeGroup;
class Image;
class RectTransform;
class ScrollView;
class Sprite;
class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image{};
};

struct DropdownDef {
    Text* captionText = nullptr;
    Image* captionImage = nullptr;
    Template itemTemplate{};  // one option of the list; its root carries a DropdownItem
    std::vector<DropdownOption> options{};
    int value = 0;
    float itemHeight = 80;     // canvas units
    int maxVisibleItems = 5;   // the list is at most this many items tall
    float listPadding = 8;     // around the items, inside the list's background
    std::string listSprite{};  // the list's background (drawn sliced); empty: a plain rectangle
    Color listColor = Color::White();
    int sortingOrder = 30000;
    SelectableDef selectable{};
};

class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    explicit Dropdown(DropdownDef def = {});

    const std::vector<DropdownOption>& options() const { return def_.options; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return def_.value; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The opened list's items, in option order (empty while closed).
    std::vector<DropdownItem*> items() const;

    Event<int> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Set(int value, bool notify);
    void BuildItems(RectTransform* content);
    void Pick(int index);

    DropdownDef def_;
    Ref<Text> caption_;
    Ref<Image> captionImage_;
    Ref<SceneObject> list_;
    Ref<FadeGroup> listGroup_;
    std::vector<Ref<DropdownItem>> items_;
    std::vector<ScopedSubscription> itemSubscriptions_;
};

}  // namespace engine
