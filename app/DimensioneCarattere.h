#pragma once

struct Globali;

// The font-size buttons of the main window. Both change DimCarattere, the size of the session
// window's text boxes, and give the session font the same size.
// One point more.
void AumentaDimCarattere(Globali& g);
// One point less; a size whose whole part would be 0 gets the point back (1 stays 1, 1.5
// stays 1.5).
void DiminuisciDimCarattere(Globali& g);
