/*
 * Types a label's text out in a routine that raises the visible character limit step by step.
 * Enabling restarts it, and CompleteWritter stops it and lifts the limit to the full length.
 */
#include "game/Scripts/Runtime/UI/Popups/WriterEffect.h"

#include <algorithm>

void WriterEffect::Awake() {
    m_Text = GetComponent<engine::Text>();
}

void WriterEffect::OnEnable() {
    StopRoutine(writterCor);
    writterCor = StartRoutine(WriterEff_IE());
}

int WriterEffect::Length() const {
    // Characters, not bytes: continuation bytes of UTF-8 do not count.
    return static_cast<int>(std::count_if(content.begin(), content.end(), [](char c) {
        // "é" is the bytes C3 A9; A9 masks to 0x80 and is skipped, so it counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

engine::Routine WriterEffect::WriterEff_IE() {
    engine::Text* label = m_Text.Get();
    if (!label) co_return;
    label->SetText(content);
    const int length = Length();
    // Leaving here also avoids dividing by zero below.
    if (length == 0) co_return;
    label->SetMaxVisibleCharacters(0);
    const engine::WaitForSeconds step{effTime / static_cast<float>(length)};
    for (int i = 0; i < length; ++i) {
        if (engine::Text* text = m_Text.Get())
            text->SetMaxVisibleCharacters(text->maxVisibleCharacters() + 1);
        co_await step;
    }
}

void WriterEffect::CompleteWritter() {
    StopRoutine(writterCor);
    if (engine::Text* label = m_Text.Get()) label->SetMaxVisibleCharacters(Length());
}
