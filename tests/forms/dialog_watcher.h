// Finds the dialogs that the program under test opens on this thread (message boxes, error
// boxes, questions, the file dialog, the About window), reads them and answers them, from a
// timer that their own message loops run.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32.h"
#include "tests/forms/event_log.h"

namespace holovar {

// What a message box showed.
struct SeenBox {
    std::string caption;
    std::string text;
    HICON icon;     // none for a box without an icon
    HWND owner;     // none for a box of its own
    bool question;  // with Yes and No buttons
};

SeenBox ReadBox(HWND box);

class DialogWatcher {
  public:
    // Answers a dialog; the default one reads a message box, logs it and presses OK, or Yes for
    // a question.
    using Answer = std::function<void(HWND dialog)>;

    explicit DialogWatcher(EventLog& log);
    ~DialogWatcher();
    DialogWatcher(const DialogWatcher&) = delete;
    DialogWatcher& operator=(const DialogWatcher&) = delete;

    // The next dialog, or form shown above the main window (the About window), gets `answer`
    // instead of the default.
    void ThenAnswer(Answer answer) { answers_.push_back(std::move(answer)); }

    // Every message box answered by default, in order, but the questions.
    const std::vector<SeenBox>& Boxes() const { return boxes_; }
    // Every question answered by default, in order.
    const std::vector<SeenBox>& Questions() const { return questions_; }

  private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void Look();
    void AnswerByDefault(HWND box);

    EventLog& log_;
    UINT_PTR timer_;
    std::deque<Answer> answers_;
    std::vector<SeenBox> boxes_;
    std::vector<SeenBox> questions_;
    bool answering_ = false;
};

// Presses a dialog's button by its identifier.
void PressButton(HWND dialog, int id);

// Types `path` as the file dialog's file name and presses Open.
void ChooseInFileDialog(HWND dialog, std::string_view path);

}  // namespace holovar
