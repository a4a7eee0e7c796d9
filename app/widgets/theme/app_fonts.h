#pragma once

// The app's fonts: registers the Poppins faces shipped with the app and stand-ins for the fonts that
// this system may lack. Once per process; later calls do nothing. Needs a GUI application.
namespace AppFonts
{
void load();
} // namespace AppFonts
