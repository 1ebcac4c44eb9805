/*
 * Edits a UTF-8 string through a caret and selection that are counted in characters, not bytes. A
 * click gives the field the focus, which it takes from the engine's previous holder; while
 * focused, Update handles editing keys first and typed text second. Every text change ends in Set,
 * which applies the limit, pulls the caret back into range, updates the text component and
 * placeholder, and notifies. anchor_ and focus_ are the two ends of the selection and are equal
 * when there is only a caret.
 */
#include "engine/ui/widgets/InputField.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Font.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/RichText.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/InputCaret.h"

namespace engine {
namespace {

// A held editing key repeats after this delay, this often (unscaled seconds).
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 0.05f;

// The field with the focus: one per engine.
struct FocusState final : EngineSystem {
    Ref<InputField> focused;
};

FocusState& Focus() {
    return Engine::Current().GetSystem<FocusState>();
}

// Counts decoded code points, the unit of the limit, length_ and all caret positions. DecodeUtf8
// moves i past each one.
int CountCharacters(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        RichText::DecodeUtf8(s, i);
        ++n;
    }
    return n;
}

// The byte offset of character `index` (the end for an index past the last).
size_t ByteOffset(std::string_view s, int index) {
    // In "aéb" index 2 gives byte 3, because é takes two bytes.
    size_t i = 0;
    for (int k = 0; k < index && i < s.size(); ++k) RichText::DecodeUtf8(s, i);
    return i;
}

// The anchors are read as rows of three, the column giving x and the row giving y: value 5 yields
// AlignX 1 and AlignY 0.5.
float AlignX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float AlignY(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace

InputField::InputField(InputFieldDef def)
    : Selectable(def.selectable),
      def_(std::move(def)),
      textComponent_(def_.textComponent),
      placeholder_(def_.placeholder) {
    Set(def_.text, false);
}

void InputField::Awake() {
    Selectable::Awake();
    Text* t = textComponent();
    if (!t) return;
    // CaretX looks glyphs up by character position, so markup must stay plain text; overflow keeps
    // long text from wrapping.
    t->SetRichText(false);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // The caret draws over the text, in the text's own local space.
    auto* textRect = t->rectTransform();
    RectDef d = RectDef::Stretch();
    // An equal pivot gives both rectangles the same local origin, so x values from CaretX can go
    // to the caret unchanged.
    d.pivot = textRect->pivot();
    auto* caretRect = RectTransform::Create("Caret", textRect, d);
    caret_ = caretRect->sceneObject()->AddComponent<InputCaret>();
    caret_->SetColors(def_.caretColor, def_.selectionColor);
    // Set returns early for an empty initial text, so this is what first brings the component and
    // placeholder in line.
    ShowText();
}

void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void InputField::Set(std::string text, bool notify) {
    // A limit of 0 means none. The cut falls on a character boundary, so no sequence is split.
    if (def_.characterLimit > 0 && CountCharacters(text) > def_.characterLimit)
        text.resize(ByteOffset(text, def_.characterLimit));
    if (text == text_) return;
    text_ = std::move(text);
    length_ = CountCharacters(text_);
    // A caret at 8 moves to 5 when the new text has 5 characters.
    anchor_ = std::min(anchor_, length_);
    focus_ = std::min(focus_, length_);
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    def_.characterLimit = std::max(0, limit);
    // Runs the current text through Set again, which trims it and notifies if it is now too long.
    Set(text_, true);
}

void InputField::ShowText() {
    if (Text* t = textComponent()) t->SetText(text_);
    if (Graphic* p = placeholder()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // The other field lets go first: its onEndEdit runs before this one takes the focus.
    if (InputField* other = Focus().focused.Get(); other && other != this) other->DeactivateInputField();
    Focus().focused = this;
    focused_ = true;
    if (def_.selectAllOnFocus)
        SelectAll();
    else
        SetSelection(length_, length_);
    blinkStart_ = Time::unscaledTime();
    // Count stands for no key, so a key already held when the focus arrives does not repeat until
    // pressed anew.
    repeatKey_ = KeyCode::Count;
    TouchScreenKeyboard::Open(text_);
    UpdateCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a nested call returns at once. onEndEdit comes last, when the field is
    // fully out of focus, so a handler may activate it again.
    focused_ = false;
    if (Focus().focused.Is(this)) Focus().focused.Reset();
    anchor_ = focus_;
    TouchScreenKeyboard::Hide();
    UpdateCaret();
    onEndEdit.Invoke(text_);
}

void InputField::SetCaretPosition(int position) {
    SetSelection(position, position);
}

void InputField::SetSelection(int anchor, int focus) {
    anchor_ = std::clamp(anchor, 0, length_);
    focus_ = std::clamp(focus, 0, length_);
    blinkStart_ = Time::unscaledTime();
    UpdateCaret();
}

void InputField::SelectAll() {
    SetSelection(0, length_);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != 0) return;
    // Tells Update that this press was on the field. The event has to arrive before Update in the
    // frame of the press, or the press counts as one elsewhere.
    pressedInside_ = true;
    // The press that leads to the focus does not place the caret; activation by the click decides
    // the selection.
    if (!focused_) return;
    if (eventData.clickCount >= 2)
        SelectAll();
    else
        SetCaretPosition(PositionAt(eventData.position));
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable() || focused_) return;
    ActivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) {
        pressedInside_ = false;
        return;
    }
    // A press anywhere else takes the focus away.
    bool pressedElsewhere = Input::GetMouseButtonDown(0) && !pressedInside_;
    pressedInside_ = false;
    if (pressedElsewhere || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    ProcessKeys();
    // A key or an onValueChanged handler may have ended the editing; text typed in the same frame
    // is then dropped.
    if (!focused_) return;
    if (!Input::inputString().empty()) Insert(Input::inputString());
    UpdateCaret();
}

// True on the press and then at intervals while the key is held: pressed at 10.0 it fires again at
// 10.5, then from 10.55. Only the latest key pressed repeats, at most once per call, so a slow
// frame does not bring a burst.
bool InputField::Pressed(KeyCode key) {
    float now = Time::unscaledTime();
    if (Input::GetKeyDown(key)) {
        repeatKey_ = key;
        repeatAt_ = now + kRepeatDelay;
        return true;
    }
    if (repeatKey_ == key && Input::GetKey(key) && now >= repeatAt_) {
        repeatAt_ = now + kRepeatInterval;
        return true;
    }
    return false;
}

void InputField::ProcessKeys() {
    // Both keys keep the text as it stands; Escape does not bring back the earlier one.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    const bool selection = anchor_ != focus_;
    if (Pressed(KeyCode::Backspace)) {
        if (selection)
            Erase(selectionStart(), selectionEnd());
        else if (focus_ > 0)
            Erase(focus_ - 1, focus_);
    }
    if (Pressed(KeyCode::Delete)) {
        if (selection)
            Erase(selectionStart(), selectionEnd());
        else if (focus_ < length_)
            Erase(focus_, focus_ + 1);
    }
    // With characters 2 to 5 selected, Left goes to 2 and Right to 5 without a further step. Steps
    // beyond either end are clamped in SetSelection.
    if (Pressed(KeyCode::Left)) SetCaretPosition(selection ? selectionStart() : focus_ - 1);
    if (Pressed(KeyCode::Right)) SetCaretPosition(selection ? selectionEnd() : focus_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(length_);
}

// Removes the characters from `from` up to but not including `to`. The caret moves before Set so
// that handlers see it in place, and again afterwards to restart the blink and fit any text a
// handler has set.
void InputField::Erase(int from, int to) {
    size_t a = ByteOffset(text_, from), b = ByteOffset(text_, to);
    std::string next = text_.substr(0, a) + text_.substr(b);
    anchor_ = focus_ = from;
    Set(std::move(next), true);
    SetCaretPosition(from);
}

void InputField::Insert(const std::string& typed) {
    // Control characters (Return, Tab, Backspace as text) are not text; the limit counts what stays.
    std::string accepted;
    // The selection is about to be replaced, so its characters count as free: limit 10, length 8
    // and 3 selected leave room for 5.
    int room = def_.characterLimit > 0 ? def_.characterLimit - (length_ - (selectionEnd() - selectionStart()))
                                       : INT_MAX;
    int added = 0;
    for (size_t i = 0; i < typed.size() && added < room;) {
        size_t begin = i;
        char32_t c = RichText::DecodeUtf8(typed, i);
        if (c < 0x20 || c == 0x7f) continue;
        accepted.append(typed, begin, i - begin);
        ++added;
    }
    if (accepted.empty()) return;
    int at = selectionStart();
    size_t a = ByteOffset(text_, at), b = ByteOffset(text_, selectionEnd());
    std::string next = text_.substr(0, a) + accepted + text_.substr(b);
    anchor_ = focus_ = at;
    Set(std::move(next), true);
    // Typing "xyz" over the middle of "abcd" gives "axyzd" with the caret at 4. It moves past the
    // new text only after Set has updated length_, which bounds it.
    SetCaretPosition(at + added);
}

float InputField::CaretX(int position) {
    Text* t = textComponent();
    if (!t) return 0;
    const TextLayoutResult& layout = t->layout();
    const auto& glyphs = layout.glyphs;
    Rect r = t->rectTransform()->rect();
    // An empty text has no glyph to measure, so the caret stands where the alignment puts the
    // text: the left edge, the middle or the right edge.
    if (glyphs.empty()) return r.xMin() + r.width * AlignX(t->alignment());
    // The pen position of a character: its empty box for a space, its ink box less the bearing.
    auto pen = [&](size_t k) {
        const GlyphPlacement& p = layout.placements[k];
        if (!p.font) return glyphs[k].topLeft.x;
        return layout.origin.x +
               static_cast<float>(p.x - p.font->GlyphBitmap(glyphs[k].character).left) / layout.pixelsPerUnit;
    };
    auto k = static_cast<size_t>(std::clamp(position, 0, static_cast<int>(glyphs.size())));
    if (k < glyphs.size()) return pen(k);
    // Past the end, the last glyph's advance is added to its pen position, so the caret clears the
    // whole character and not just its ink.
    size_t last = glyphs.size() - 1;
    const GlyphPlacement& p = layout.placements[last];
    if (!p.font) return glyphs[last].topRight.x;
    return pen(last) +
           static_cast<float>(p.font->GetGlyph(glyphs[last].character).advance) / layout.pixelsPerUnit;
}

int InputField::PositionAt(Vec2 screenPoint) {
    Text* t = textComponent();
    if (!t) return focus_;
    const Canvas* c = t->canvas();
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            t->rectTransform(), screenPoint, c ? c->rootCanvas()->worldCamera() : nullptr, local))
        return focus_;
    // Picks the nearest gap between characters: with gaps at 0, 10 and 20, a point at 14 gives 1.
    // On a tie the earlier one stays, as the comparison is strict.
    int best = 0;
    float bestDistance = std::fabs(CaretX(0) - local.x);
    for (int i = 1; i <= length_; ++i) {
        float d = std::fabs(CaretX(i) - local.x);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void InputField::UpdateCaret() {
    InputCaret* caret = caret_.Get();
    Text* t = textComponent();
    if (!caret || !t) return;
    if (!focused_) {
        caret->Show(0, 0, false, 0, 0, 0, 0);
        return;
    }
    Rect r = t->rectTransform()->rect();
    float line = t->fontSize() * 1.2f;
    // AlignY shares out the height left over by one line. Font size 20 gives a line of 24; in a
    // rectangle 100 tall with yMax 50 and middle alignment the centre is 50 - 12 - 76 * 0.5 = 0.
    float centre = r.yMax() - line / 2 - (r.height - line) * AlignY(t->alignment());
    // At a rate of 0.5 the caret is on for one second and off for the next; zero or less keeps it
    // on. SetSelection restarts the phase, so a caret that has just moved is visible.
    bool on = def_.caretBlinkRate <= 0 ||
              std::fmod((Time::unscaledTime() - blinkStart_) * def_.caretBlinkRate, 1.0f) < 0.5f;
    // The caret is hidden while characters are selected; without a selection both ends coincide
    // and no highlight is drawn.
    caret->Show(CaretX(focus_), def_.caretWidth, on && anchor_ == focus_, CaretX(selectionStart()),
                CaretX(selectionEnd()), centre - line / 2, centre + line / 2);
}

}  // namespace engine
