// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the windows' modal dialogs: answers given in advance, every call written down.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "app/FileDialog.h"
#include "app/MessageBoxes.h"
#include "app/PictureChoice.h"
#include "app/Translated.h"

namespace zevo {

// One journal for every dialog, so that a test can check the order of what was asked.
struct DialogJournal {
  QStringList entries;
};

// Each Execute takes the next answer: a file name (OK) or nothing (Cancel).
class ScriptedFileDialog : public FileDialog {
 public:
  ScriptedFileDialog(DialogJournal& journal, QString name)
      : journal_(journal), name_(std::move(name)) {}
  void Answer(std::optional<QString> fileName) { answers_.push_back(std::move(fileName)); }

  bool Execute() override {
    journal_.entries << name_ + QStringLiteral(" from '") + FileName() + QLatin1Char('\'');
    if (answers_.empty()) return false;
    const std::optional<QString> answer = answers_.front();
    answers_.pop_front();
    if (!answer) return false;
    SetFileName(*answer);
    return true;
  }

 private:
  DialogJournal& journal_;
  QString name_;
  std::deque<std::optional<QString>> answers_;
};

// Each Execute takes the next answer: a file name and the filter's index (OK) or nothing (Cancel).
class ScriptedPictureDialog : public PictureDialog {
 public:
  explicit ScriptedPictureDialog(DialogJournal& journal) : journal_(journal) {}
  void Answer(std::optional<PictureAnswer> answer) { answers_.push_back(std::move(answer)); }

  std::optional<PictureAnswer> Execute(const QString&, const QString& proposed) override {
    journal_.entries << QStringLiteral("picture from '") + proposed + QLatin1Char('\'');
    if (answers_.empty()) return std::nullopt;
    const std::optional<PictureAnswer> answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

 private:
  DialogJournal& journal_;
  std::deque<std::optional<PictureAnswer>> answers_;
};

// Each question takes its next answer ("&No" when none is left); the error boxes only write down
// their text.
class ScriptedMessageBoxes : public MessageBoxes {
 public:
  explicit ScriptedMessageBoxes(DialogJournal& journal) : journal_(journal) {}
  void AnswerSavePrompt(SaveAnswer answer) { answers_.push_back(answer); }
  void AnswerCancelTransfer(bool yes) { cancelAnswers_.push_back(yes); }
  void AnswerReplace(bool yes) { replaceAnswers_.push_back(yes); }

  void ShowError(const Phrase& text) override {
    journal_.entries << QStringLiteral("Error: ") + Translated(text);
  }
  void ShowDefaultError(const Phrase& text) override {
    journal_.entries << QStringLiteral("ZEVO: ") + Translated(text);
  }
  SaveAnswer ConfirmSave() override {
    journal_.entries << QStringLiteral("Confirm");
    if (answers_.empty()) return SaveAnswer::kNo;
    const SaveAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  bool ConfirmCancelTransfer(const QString& question) override {
    return YesOrNo(question, cancelAnswers_);
  }
  bool ConfirmReplace(const QString& question) override {
    return YesOrNo(question, replaceAnswers_);
  }

 private:
  bool YesOrNo(const QString& question, std::deque<bool>& answers) {
    journal_.entries << QStringLiteral("Confirm: ") + question;
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  DialogJournal& journal_;
  std::deque<SaveAnswer> answers_;
  std::deque<bool> cancelAnswers_;
  std::deque<bool> replaceAnswers_;
};

}  // namespace zevo
