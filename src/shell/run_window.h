#pragma once

#include <iosfwd>
#include <string>

namespace velmora {

class MainWindow;
class ShowRequestServer;

// Opens the main window with the settings file `settingsFile` (empty: the
// default place) and loads `fileToOpen` when one is given. `argc` and `argv`
// go to the GUI toolkit, which takes its own options from them. Returns the
// program's exit status.
int RunWindow(int argc, char** argv, const std::string& settingsFile, const std::string& fileToOpen);

// Lets `window` answer the show requests of other processes (velmora
// --show) through `server`. Where the server cannot listen, most often
// because another instance does already, the window works all the same and
// one line on `errors` says so.
// Ends the program when `window` closes, and only then. The toolkit's own
// rule, to end when the last window on the screen closes, does not fit a
// window that can sit in the tray: there a dialog closing would end the
// program, and the window closing would not.
void EndWithWindow(MainWindow& window);

void AnswerShowRequests(ShowRequestServer& server, MainWindow& window, std::ostream& errors);

} // namespace velmora
