#pragma once

#include <QPointer>

#include <functional>

#include "shell/info_box_lines.h"
#include "shell/question_box.h"

class QWidget;

namespace velmora {

// What this program and machine are, read at the moment of asking.
InfoBoxFacts CurrentInfoBoxFacts();

// The information box behind the main window's "i" button: the program's
// name, version and build, a credit line, the notice, the operating system
// and the memory, in a message box with one OK button centred on the main
// window.
class InfoBox {
public:
    explicit InfoBox(QWidget* mainWindow, DialogDesktop desktop = DialogDesktop::Current(),
                     std::function<InfoBoxFacts()> facts = CurrentInfoBoxFacts);

    // Builds the box and shows it; returns when the user has closed it.
    // The button calls it with detail level 4 and the first year 2005.
    void ShowInfoBox(int detailLevel, int firstYear);

private:
    QPointer<QWidget> mainWindow_;
    DialogDesktop desktop_;
    std::function<InfoBoxFacts()> facts_;
};

} // namespace velmora
