#pragma once
#include "app/session.h"
#include "shell/about_window.h"
#include "shell/window_factory_ui.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QToolBar;

namespace torlena {



// frmMain: the start-up window with the menu "&Diseño Hidráulico", the help menu
// and the tool bar that open the design windows and the calculators.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Session& session, QWidget* parent = nullptr);

    // Start-up sequence: centre, menu pictures, ruler steps, About box.
    void MDIForm_Load();
    // Dispatches a tool-bar key ("rapida", "caidainclinada", "caidavertical", "canal");
    // exact, case-sensitive comparison; other keys do nothing.
    void Toolbar1_ButtonClick(const QString& key);
    void mnacerca_Click();
    // Names the user manual; when it is not beside the program, says so.
    void mndocumento_Click();
    // Where the manual is looked for: beside the program unless a test sets another place.
    QString manualPath() const;
    void setManualPath(const QString& path) { manualPath_ = path; }
    AboutWindow* aboutWindow() const { return about_; }
    // Replaces how a window is opened (tests record the requests).
    void setWindowOpener(std::function<void(MainMenuWindow)> opener) { opener_ = std::move(opener); }

protected:
    // The program ends with its main window: the About box, which has no owner,
    // would otherwise keep it running with no menu left.
    void closeEvent(QCloseEvent* event) override;

private:
    void showModal(MainMenuWindow which);

    Session& session_;
    QToolBar* toolbar_ = nullptr;
    QPointer<AboutWindow> about_;
    std::function<void(MainMenuWindow)> opener_;
    QString manualPath_;
};

} // namespace torlena
