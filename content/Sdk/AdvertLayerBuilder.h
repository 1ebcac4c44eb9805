#pragma once
// The advert layer's object: the analytics controller, the advert manager with its overlay canvas
// (the loading veil and the "no advert" notice), the consent flow, and as children the attribution
// set-up and the daily reminders (NotificationHelper, NotificationManager). Built in the first scene;
// the manager keeps it across scene loads.

namespace content {

// Creates the "VeskoSDK" object in the active scene (call it inside the scene's builder).
void BuildAdvertLayer();
// The same, unless an advert layer already runs (a scene opened after the launch screen); true when
// it built one.
bool BuildAdvertLayerIfAbsent();

}  // namespace content
