#pragma once
#include <QDialog>

namespace torlena {

// frmAbout: shown without blocking at every start and from "Acerca de ...".
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
    // Places the box one eighth of its height above the centre of the screen.
    void Form_Load();
};

} // namespace torlena
