#pragma once

#include <QString>
#include <cstdint>

class Interazione;

// What the main window's background area shows after ImpostaSfondo.
enum class ImmagineSfondo {
    Invariata, // nothing to do: what is on screen stays
    Tinta,     // the plain background colour
    Matite,    // the program's pencils picture (the splash picture)
    Nuvole,    // the program's clouds picture
    FileUtente // the picture file named by FileSfondo
};

// The picture that TipoSfondo (0 plain, 1 pencils, 2 clouds, -1 the user's file) asks for, and
// the values both settings keep afterwards: the built-in pictures forget the user's file. A user
// file that is not there (or not named) leaves the screen as it is and the settings unchanged.
ImmagineSfondo SfondoRichiesto(int16_t& TipoSfondo, QString& FileSfondo);

// The user's picture could not be shown: tells the user; the background becomes plain.
void SfondoNonDisponibile(int16_t& TipoSfondo, QString& FileSfondo, Interazione& ui);
