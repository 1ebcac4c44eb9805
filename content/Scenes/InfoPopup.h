#pragma once
// The element info popup: a dimmed screen and a card with the element's icon, name, category,
// description and discovery progress; the dim, the cross and the "Got it" button close it.

namespace engine {
class Transform;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class ElementInforUIHandler;
}

namespace content {

// "ElementInforUIHandler", hidden, under `parent` (the UI root, which counts it as a modal popup).
Tolvarin::Runtime::UI::UIHandlers::ElementInforUIHandler* BuildInfoPopup(engine::Transform* parent);

}  // namespace content
