/*
 * Gives a card an element id and checks the id it keeps and the name it shows. The icon,
 * background and text are attached before SetID is called, since that call fills them in.
 */
#include <ostream>
#include <string>

#include "engine/ui/canvas/Text.h"
#include "game/Runtime/UI/Board/BoardTestWorld.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"

using namespace engine;
using Tolvarin::Runtime::UI::ElementCard;

namespace {

struct CardCase {
    int id;
    const char* shown;
};
// GoogleTest finds this by its name and uses it to print the case in its output.
void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.id;
}

class ElementCardName : public BoardTestWorld, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ElementCardName, ShowsTheNameInTitleCase) {
    auto* rt = RectTransform::Create("Card", scene.canvasRect);
    auto* card = rt->sceneObject()->AddComponent<ElementCard>();
    card->icon = RectTransform::Create("Icon", rt)->sceneObject()->AddComponent<Image>();
    card->background = RectTransform::Create("Background", rt)->sceneObject()->AddComponent<Image>();
    card->elementName = RectTransform::Create("Name", rt)->sceneObject()->AddComponent<Text>();
    card->SetID(GetParam().id);
    EXPECT_EQ(card->Id(), GetParam().id);
    EXPECT_EQ(card->elementName->text(), GetParam().shown);
}

// An id the catalogue lacks, 999, is still kept by the card but shows an empty name.
INSTANTIATE_TEST_SUITE_P(Cases, ElementCardName,
                         ::testing::Values(CardCase{15, "Steam"}, CardCase{23, "Zinc"}, CardCase{999, ""}));

}  // namespace
