#pragma once

struct Globali;

// The font-size buttons of the main window and their keys Ctrl++ and Ctrl+-. Both change
// DimCarattere, the size of the session window's text boxes, and give the session font the same
// size, one point at a time between 6 and 72 points; a step that would leave that range does
// nothing.
void AumentaDimCarattere(Globali& g);
void DiminuisciDimCarattere(Globali& g);
