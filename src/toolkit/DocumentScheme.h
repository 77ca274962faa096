#pragma once
// How a document (a file, a print) shows what a figure marks. Plain C++,
// read by the command line before any picture exists.

namespace zenoval {

// Colour: the window's colours, as on the screen. Greyscale: marks that stay
// apart on a black-and-white copy: a marked bar dark and hatched against
// plain light bars, curves in a dark dash pattern, a shaded area hatched.
enum class DocumentScheme { Colour, Greyscale };

}  // namespace zenoval
