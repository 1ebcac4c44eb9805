#pragma once
// A one-line text field. A click gives it the focus (and, by default, selects all its text); while
// focused it takes the text typed since the last frame (Input::inputString, which the window backend
// fills from SDL's text input) and the editing keys: Backspace and Delete remove the selection or one
// character, Left and Right move the caret (collapsing a selection), Home and End jump, Return and
// Escape end the edit; held keys repeat. A press elsewhere ends the edit too, as does disabling.
//
// Positions (caret, selection) count characters (code points), not bytes. The text keeps at most
// characterLimit characters (0: no limit). The placeholder graphic shows while the text is empty. The
// on-screen keyboard counts as visible while a field has the focus (TouchScreenKeyboard::visible).
// onValueChanged follows every change of the text, typed or set; onEndEdit follows the loss of focus.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Graphic;
class InputCaret;
class Text;

struct InputFieldDef {
    Text* textComponent = nullptr;   // shows the text; rich text is turned off on it
    Graphic* placeholder = nullptr;  // shown while the text is empty
    std::string text{};
    int characterLimit = 0;
    Color caretColor = Color::Hex(0x323232);
    Color selectionColor = Color::Hex(0xa8cefa, 0.45f);  // drawn over the text: light enough to read it
    float caretWidth = 3;                                // canvas units
    float caretBlinkRate = 0.85f;                        // blinks per second; 0: steady
    bool selectAllOnFocus = true;
    SelectableDef selectable{};
};

class InputField : public Selectable, public IPointerClickHandler {
  public:
    explicit InputField(InputFieldDef def = {});

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return def_.characterLimit; }
    void SetCharacterLimit(int limit);
    Text* textComponent() const { return textComponent_.Get(); }
    Graphic* placeholder() const { return placeholder_.Get(); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    int caretPosition() const { return focus_; }
    void SetCaretPosition(int position);
    // The selected characters are [selectionStart, selectionEnd); equal when nothing is selected.
    int selectionStart() const { return anchor_ < focus_ ? anchor_ : focus_; }
    int selectionEnd() const { return anchor_ < focus_ ? focus_ : anchor_; }
    // Selects from `anchor` to `focus`, where the caret then is.
    void SetSelection(int anchor, int focus);
    void SelectAll();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    // The caret's x in the text's local space for a character position (exposed for tests).
    float CaretX(int position);

  protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

  private:
    int length() const { return length_; }
    void Set(std::string text, bool notify);
    void ProcessKeys();
    bool Pressed(KeyCode key);
    void Insert(const std::string& typed);
    void Erase(int from, int to);
    int PositionAt(Vec2 screenPoint);
    void ShowText();
    void UpdateCaret();

    InputFieldDef def_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<InputCaret> caret_;
    std::string text_;
    int length_ = 0;  // characters in text_
    int anchor_ = 0, focus_ = 0;
    bool focused_ = false;
    bool pressedInside_ = false;
    float blinkStart_ = 0;
    KeyCode repeatKey_ = KeyCode::Count;
    float repeatAt_ = 0;
};

}  // namespace engine
