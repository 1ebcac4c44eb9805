/*
 * Fills one category row from CategoryVisual: Initialize stores the category and its total, then
 * writes name, progress and icon, and each later activation rewrites only the progress.
 */
#include "game/Scripts/Runtime/UI/CategoryPicker/CategoryBar.h"

#include "game/Scripts/Runtime/Category/Category.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategoryVisual.h"

using Tolvarin::Runtime::UI::CategoryVisual;

void CategoryBar::Awake() {
    // ShowIcon falls back to this sprite for a category without an icon, so it is read before
    // Initialize can overwrite the image.
    if (engine::Image* icon = categoryIcon.Get()) defaultIcon = icon->sprite();
}

void CategoryBar::OnEnable() {
    if (category) UpdateProcess();
}

void CategoryBar::Initialize(const std::shared_ptr<Tolvarin::Runtime::Category::Category>& value) {
    category = value;
    if (!category) return;
    maxElementInCategory = CategoryVisual::Total(*category);
    if (engine::Text* name = categoryName.Get()) name->SetText(category->visualName);
    UpdateProcess();
    CategoryVisual::ShowIcon(categoryIcon.Get(), category->visualName, defaultIcon);
}

void CategoryBar::UpdateProcess() {
    if (engine::Text* progress = categoryProgress.Get(); progress && category)
        progress->SetText(CategoryVisual::Progress(CategoryVisual::Found(*category), maxElementInCategory));
}
