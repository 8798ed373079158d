// Two forms made with the layer for its tests: a main form, and a box like the About window
// with a panel, an icon, styled labels, links and a default button.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/form.h"

namespace holovar {

class HostForm : public forms::Form {
  public:
    explicit HostForm(forms::Application& application);

    forms::Button OpenBut;
    forms::CheckBox TickBox;
};

class TestBox : public forms::Form {
  public:
    explicit TestBox(forms::Application& application);

    forms::Panel Panel1;
    forms::Image Icon1;
    forms::Label Title;
    forms::Label Wrapped;
    forms::Label Link1;
    forms::Label Link2;
    forms::Button OKButton;
    forms::Button FailBut;

    void FormCreate();
    void Link1Click();
    void LinkMouseMove(forms::Label& sender);
    void LinkMouseLeave(forms::Label& sender);
    void FailButClick();

    // What the Fail button's handler does; at first it throws a std::runtime_error.
    std::function<void()> failure = [] { throw std::runtime_error("The handler failed"); };

    // What the handlers saw, in order.
    std::vector<std::string> events;
};

// A form whose layout binds a change event to a button, which has none.
class MisboundForm : public forms::Form {
  public:
    explicit MisboundForm(forms::Application& application);

    forms::Button Button1;

    void Button1Change();
};

}  // namespace holovar
