#pragma once
// The advert layer's object: the analytics controller, the advert manager with its overlay canvas
// (the loading veil and the "no advert" notice), the consent flow, and the attribution set-up as a
// child. Built in the first scene; the manager keeps it across scene loads.

namespace content {

// Creates the "VeskoSDK" object in the active scene (call it inside the scene's builder).
void BuildAdvertLayer();

}  // namespace content
