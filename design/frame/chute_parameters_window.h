#pragma once
// Form2, the parameter window of the chute and the inclined drop, and the pieces
// that the vertical drop's parameter window (Form25) builds the same way.
#include "app/common_widget.h"

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace torlena {

struct Session;

// A parameter window edits a model of the session: every edit goes into the model
// as it is typed, and `refresh` puts the model back into the widgets (a design file
// or a design window may have changed it while the window was hidden). The buttons
// and the frame's close box only hide the window; nothing is undone.
class ParameterWindow : public QDialog {
    Q_OBJECT
public:
    // Edits `session` from now on and shows its values.
    void bind(Session& session);
    void refresh();
    // Load: centre on the screen, nothing else.
    void Form_Load();
    // "&Aceptar": hides the window when every box holds a usable value; otherwise names
    // the first box to fix and stays open.
    void Command1_Click();
    // Messages go to message boxes unless a test hands in its own.
    void setMessages(Messages& messages) { messages_ = &messages; }

protected:
    explicit ParameterWindow(QWidget* parent);
    Session& session() { return *session_; }
    bool refreshing() const { return refreshing_; }

    // Keeps a widget and a model value in step.
    void linkText(QLineEdit* box, std::function<std::string&()> field);
    void linkText(QComboBox* combo, std::function<std::string&()> field);
    void linkCheck(QCheckBox* check, std::function<bool&()> field);
    // What the subclass shows besides the linked widgets.
    virtual void refreshOwn() {}
    // Tabs, then the two buttons under them; sizes the window to its contents.
    void finishLayout(QWidget* tabs);
    // The message naming the first box whose value cannot be used; none when all can.
    virtual std::optional<std::string> wrongValue() { return std::nullopt; }

private:
    Session* session_ = nullptr;
    MessageBoxMessages boxMessages_{this};
    Messages* messages_ = &boxMessages_;
    std::vector<std::function<void()>> refreshers_;
    bool refreshing_ = false;
};

class ChuteParametersWindow : public ParameterWindow {
    Q_OBJECT
public:
    explicit ChuteParametersWindow(QWidget* parent = nullptr);

    // "Valores predeterminados": default factors and minimum block height.
    void Command3_Click();

protected:
    void refreshOwn() override;
    std::optional<std::string> wrongValue() override;

private:
    QLabel* label30_ = nullptr;
};

// Building blocks of both parameter windows.
namespace paramui {

QLabel* namedLabel(const char* name, const QString& text);
QGroupBox* namedFrame(const char* name, const QString& title);
// A tab page: the frames one under the other, the spare room below them.
QWidget* tabPage(std::initializer_list<QWidget*> frames);
// A number box that selects its whole text when it gets the focus.
QLineEdit* numberBox(const char* name);
// A unit label ("m", "Pulg.") beside a box.
QLabel* unitLabel(const char* name, const QString& text);
// Frame3: the transition-length formula, the flare angle box `text9` and its degree mark.
QGroupBox* transitionFrame(QLineEdit* text9);
// Frame4: the minimum block height; gives its check box through `check1`.
QGroupBox* blocksFrame(QLineEdit* text11, QCheckBox** check1);
// Image1: (T1 − T2) / (2 tan Ø°) as a stacked fraction, at most `maxWidth` wide.
QPixmap transitionFormulaPicture(const QFont& font, int maxWidth);
// Image2: the guide table of K against the side slope Z of the trapezoidal basin.
QPixmap trapezoidalFactorTablePicture(const QFont& font);

} // namespace paramui

} // namespace torlena
