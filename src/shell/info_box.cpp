#include "shell/info_box.h"

#include <QDate>
#include <QLocale>
#include <QSysInfo>
#include <QWidget>

#include "shell/system_memory.h"

namespace velmora {

namespace {

OperatingSystemFacts CurrentOperatingSystem()
{
    OperatingSystemFacts system;
    if (QSysInfo::productType() == QLatin1String("windows")) {
        // "10.0.22631": major, minor and build of the NT family.
        system.Windows = true;
        const QStringList numbers = QSysInfo::kernelVersion().split(QLatin1Char('.'));
        system.Major = numbers.value(0).toInt();
        system.Minor = numbers.value(1).toInt();
        system.Build = numbers.value(2).toUInt();
        return system;
    }
    system.PrettyName = QSysInfo::prettyProductName();
    system.KernelVersion = QSysInfo::kernelVersion();
    return system;
}

} // namespace

InfoBoxFacts CurrentInfoBoxFacts()
{
    InfoBoxFacts facts;
    facts.Version = CompiledVersionRecord();
    facts.CreditLine = QStringLiteral("Object tree: QTreeView of Qt ") + QString::fromLatin1(qVersion());
    facts.System = CurrentOperatingSystem();
    facts.Memory = QueryMemoryStatus();
    facts.CurrentYear = QDate::currentDate().year();
    facts.GroupSeparator = QLocale().groupSeparator();
    return facts;
}

InfoBox::InfoBox(QWidget* mainWindow, DialogDesktop desktop, std::function<InfoBoxFacts()> facts)
    : mainWindow_(mainWindow), desktop_(std::move(desktop)), facts_(std::move(facts))
{
}

void InfoBox::ShowInfoBox(int detailLevel, int firstYear)
{
    // The component belongs to the main window, which would free it were
    // the window to go while the box is up.
    QPointer<TVraagBoxDlg> box = new TVraagBoxDlg(mainWindow_, desktop_);
    box->AtMousePos = false;  // centred on the main window
    for (const QString& line : InfoBoxLines(facts_(), detailLevel, firstYear)) box->AddLine(line);
    box->ShowMessageBox();
    delete box.data();
}

} // namespace velmora
