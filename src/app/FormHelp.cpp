// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its memo, placement, and the reload on every activation.
#include "app/FormHelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScrollBar>
#include <QVBoxLayout>

#include "BuildInfo.h"
#include "app/AccessibleControls.h"
#include "app/AppTexts.h"
#include "app/DesignScale.h"
#include "app/FixedColours.h"
#include "app/GuardedAction.h"
#include "app/ProgramFile.h"
#include "app/Translated.h"
#include "app/WindowPlacement.h"
#include "host/ActionError.h"

namespace zevo {
namespace {

QRect DesignedPlace() {
  return DesignScale::OfPrimaryScreen().Rect(200, 108, 435, 300);
}

}  // namespace

TFormHelp::TFormHelp(MessageBoxes& messageBoxes, QWidget* parent)
    : QWidget(parent, Qt::Window), Memo1(new QPlainTextEdit(this)), messageBoxes_(messageBoxes) {
  InstallAccessibleControls();
  const DesignScale scale = DesignScale::OfPrimaryScreen();
  setObjectName(QStringLiteral("FormHelp"));
  setWindowTitle(Translated(texts::kHelpCaption).arg(QString::fromLatin1(build_info::kVersion)));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(scale.SansSerif(14));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(scale.ArialLike(20));
  SetBlackOnWhite(*Memo1, QPalette::Text, QPalette::Base);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setAccessibleName(Translated(texts::kHelpTextName));
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(Memo1);
  PlaceWindow(*this, DesignedPlace());
}

void TFormHelp::ShowHelp() {
  unreadableReported_ = false;
  show();
  raise();
  activateWindow();
}

void TFormHelp::FormActivate() {
  QString text;
  try {
    text = ReadProgramFile(HelpFilePath());
  } catch (const ActionError&) {
    if (unreadableReported_) return;
    unreadableReported_ = true;
    throw;
  }
  unreadableReported_ = false;
  // The reader keeps their place: coming back from trying an example shows the same part again.
  // A fresh text counts one scroll step per paragraph until it is laid out, so the paragraph at
  // the top is restored by its number.
  const int topParagraph = Memo1->cursorForPosition(QPoint(0, 0)).blockNumber();
  Memo1->setPlainText(text);
  Memo1->verticalScrollBar()->setValue(topParagraph);
}

bool TFormHelp::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    RunGuarded(messageBoxes_, [this] { FormActivate(); });
  }
  return QWidget::event(event);
}

void TFormHelp::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_) {
    placed_ = true;
    PlaceWindow(*this, DesignedPlace());
  }
}

QString HelpFilePath(const QLocale& locale) {
  const QString name = QString::fromLatin1(texts::kHelpFileName);
  const QString stem = QFileInfo(name).completeBaseName();
  QStringList names;
  for (QString language : locale.uiLanguages()) {
    names << stem + '_' + language.replace('-', '_') + '.' + QFileInfo(name).suffix();
  }
  names << name;
  const QString programs = QCoreApplication::applicationDirPath() + '/';
  const QString installed =
      programs + QString::fromLatin1(build_info::kDataFolderFromPrograms) + '/';
  // The current directory's by the plain name, as the error box names it.
  for (const QString& place : {QString(), programs, installed}) {
    for (const QString& candidate : names) {
      if (QFileInfo::exists(place + candidate)) return place + candidate;
    }
  }
  return name;
}

}  // namespace zevo
