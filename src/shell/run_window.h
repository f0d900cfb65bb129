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
void AnswerShowRequests(ShowRequestServer& server, MainWindow& window, std::ostream& errors);

} // namespace velmora
