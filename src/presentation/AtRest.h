#pragma once

// Whether the game waits for the player: no movement is under way, no flow step is due and no play
// lies on the table being scored. A control that starts a movement or requests a flow state acts
// only then. The tween's two events and the flow's one slot are shared, so what such a control
// started while something else ran could take that movement's completion handlers, leave it
// without its progress handlers, or overwrite its request; and a play counts its cards between its
// movements, whose completions a slide started meanwhile would take.
bool AtRest();
