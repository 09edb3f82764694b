#pragma once
// Form25, the parameter window of the vertical drop.
#include "design/frame/chute_parameters_window.h"

#include <vector>

class QRadioButton;

namespace torlena {

class VerticalParametersWindow : public ParameterWindow {
    Q_OBJECT
public:
    explicit VerticalParametersWindow(QWidget* parent = nullptr);

    // Aeration by lateral contraction / by pipes. They run when the user picks an
    // option and also when code checks the option button.
    void Option3_Click();
    void Option4_Click();

protected:
    void refreshOwn() override;
    std::optional<std::string> wrongValue() override;

private:
    QRadioButton* option3_ = nullptr;
    QRadioButton* option4_ = nullptr;
    std::vector<QWidget*> contractionControls_; // Label4, Text2
    std::vector<QWidget*> pipeControls_;        // Combo1, Combo2, Label27, Label50, Label52, Label53, Text10
};

} // namespace torlena
