#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>

#include <deque>
#include <memory>

#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/tree_panel.h"
#include "editor/path_editor.h"
#include "shell/main_window.h"
#include "support/test_util.h"

namespace velmora::test {

// A main window with a settings file of its own and the desktop stood in
// for: dialogs answer from a queue, errors are collected, nothing is
// registered, every point lies on a screen unless a test says otherwise.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Lets a test change the stand-ins before the window is made.
    virtual void SetUpServices(WindowServices&) {}

    // Makes the window, shows it and lets its start-up run; `file` plays
    // the FILE of the command line.
    MainWindow& Open(const QString& file = QString());
    // Opens the window, loads `catalogueFile` through File > Load, chooses
    // the language (its action's name) and leaves the empty editor line with
    // the focus, where a user starts typing.
    MainWindow& OpenForTyping(const std::string& catalogueFile, const char* language);
    // Writes the settings file before the window is opened.
    void WriteSettings(const std::string& text);
    std::string SettingsText() const;
    // A catalogue file in the test's folder.
    std::string WriteCatalogue(const std::string& name, const std::string& text);
    // Lets queued events (timers of 0 and 50 ms, paints) run.
    static void Settle(int milliseconds = 120);

    QAction* Action(const char* name) const;
    // The index of the node reached by names from a root: {"Application", "Documents"}.
    QModelIndex Path(std::initializer_list<const char*> names) const;
    std::string TextOf(const QModelIndex& index) const;

    TempDir dir_;
    std::string settings_;
    std::unique_ptr<MainWindow> window_;
    std::deque<QString> openAnswers_;
    std::deque<QString> saveAnswers_;
    QStringList errors_;
    bool pointsOnScreen_ = true;
};

} // namespace velmora::test
