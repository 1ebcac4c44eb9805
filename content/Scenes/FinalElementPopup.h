#pragma once
// The final-element popup ("NewFinalElementUIHandler"): a dim, a sunburst behind a star
// badge with the sticker-book picture, "FINAL ELEMENT!", and a tap anywhere to open the book; the
// pointing hand of the first opening ever. Built hidden: its creation is its first opening.

namespace engine {
class Transform;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class CollectionUIHandler;
class NewFinalElementUIHandler;
}  // namespace Tolvarin::Runtime::UI::UIHandlers

namespace content {

Tolvarin::Runtime::UI::UIHandlers::NewFinalElementUIHandler* BuildFinalElementPopup(
    engine::Transform* parent, Tolvarin::Runtime::UI::UIHandlers::CollectionUIHandler* book);

}  // namespace content
