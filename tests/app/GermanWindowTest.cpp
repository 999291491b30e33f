// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in German: every text that the main window, the brick window, the slot dialog and
// the help window show is translated, and Qt's own dialogs with them.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "ProgramWindowsFixture.h"
#include "app/Translations.h"

namespace zevo {
namespace {

// Texts that read the same in German; digits stand as #, so that a count or a time cannot make an
// English text look translated.
const QSet<QString> kSameInBothLanguages{
    QStringLiteral("ZEVO"),           QStringLiteral("OK"),     QStringLiteral("x#"),
    QStringLiteral("&Slot"),          QStringLiteral("Slot #"), QStringLiteral("Programm-slot"),
    QStringLiteral("Port #:"),        QStringLiteral("Tasks"),  QStringLiteral("# %"),
    QStringLiteral("ZEVO-Hilfe #.#"), QStringLiteral("#.# mm"), QStringLiteral("%p%"),
    QStringLiteral("Name"),           QStringLiteral("Port #"), QStringLiteral("Port &#:"),
};

QString Masked(QString text) {
  static const QRegularExpression digits(QStringLiteral("[0-9]+"));
  return text.replace(digits, QStringLiteral("#"));
}

// Only texts with a letter can be left untranslated; a device's path is the system's.
bool NeedsTranslation(const QString& masked) {
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  return masked.contains(letter) && !masked.startsWith(QStringLiteral("/dev/")) &&
         !kSameInBothLanguages.contains(masked);
}

void AddTreeItem(const QTreeWidgetItem& item, QStringList& texts) {
  for (int column = 0; column < item.columnCount(); ++column) texts << item.text(column);
  for (int child = 0; child < item.childCount(); ++child) AddTreeItem(*item.child(child), texts);
}

void AddActions(const QWidget& widget, QStringList& texts) {
  for (const QAction* action : widget.actions()) texts << action->text();
}

// Every text a widget shows or a screen reader reads, hidden ones included: a bar or a label that
// appears later shows the same text.
void AddOwnTexts(const QWidget& widget, QStringList& texts) {
  if (widget.isWindow()) texts << widget.windowTitle();
  texts << widget.toolTip() << widget.accessibleName() << widget.accessibleDescription();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) texts << button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) texts << group->title();
  if (const auto* bar = qobject_cast<const QProgressBar*>(&widget)) texts << bar->format();
  if (const auto* menu = qobject_cast<const QMenu*>(&widget)) texts << menu->title();
  if (qobject_cast<const QMenu*>(&widget) || qobject_cast<const QMenuBar*>(&widget))
    AddActions(widget, texts);
  if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
    for (int item = 0; item < box->count(); ++item) texts << box->itemText(item);
  }
  if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
    for (int tab = 0; tab < tabs->count(); ++tab) texts << tabs->tabText(tab);
  }
  if (const auto* tree = qobject_cast<const QTreeWidget*>(&widget)) {
    AddTreeItem(*tree->headerItem(), texts);
    AddTreeItem(*tree->invisibleRootItem(), texts);
  }
}

void AddTexts(const QWidget& widget, QStringList& texts) {
  AddOwnTexts(widget, texts);
  for (const QObject* child : widget.children()) {
    if (const auto* inner = qobject_cast<const QWidget*>(child)) AddTexts(*inner, texts);
  }
}

// The four windows after "Test", "PLO&TTER-program" and "Download" of a program whose plotter
// differs from its preview, with the brick window's state and the help text shown.
QStringList ShownTexts() {
  ProgramWindowsFixture windows;
  windows.Type(QStringLiteral("PEN DOWN FORWARD 300 REPEAT 0 [ FORWARD -5 ] *"));
  windows.form.PLOTTERprogram1->trigger();
  windows.form.Button2->click();
  QCoreApplication::processEvents();
  windows.brick.TimerTick();
  windows.help.FormActivate();
  QStringList texts;
  for (const QWidget* window : std::initializer_list<const QWidget*>{
           &windows.form, &windows.brick, &windows.slot, &windows.help}) {
    AddTexts(*window, texts);
  }
  texts << windows.help.Memo1->toPlainText();
  return texts;
}

}  // namespace

class GermanWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void NoTextIsLeftInEnglish();
  void QtsDialogsSpeakGerman();
  void ARefusalOfTheBrickReadsInGerman();
  void TheLinkLogReadsInGerman();
};

void GermanWindowTest::NoTextIsLeftInEnglish() {
  QSet<QString> english;
  for (const QString& text : ShownTexts()) english.insert(Masked(text));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const Translations german(QLocale(), QStringLiteral(ZEVO_TRANSLATIONS_FOLDER));
  QVERIFY(german.HasZevo());
  const QStringList shown = ShownTexts();
  QLocale::setDefault(QLocale::c());
  QStringList untranslated;
  for (const QString& text : shown) {
    const QString masked = Masked(text);
    if (NeedsTranslation(masked) && english.contains(masked)) untranslated << text;
  }
  untranslated.removeDuplicates();
  QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("\n"))));
  // The walk saw the windows' texts, the help among them.
  QVERIFY(shown.contains(QStringLiteral("&Testen")));
  QVERIFY(shown.contains(QStringLiteral("&Zurücksetzen")));
  QVERIFY(shown.contains(QStringLiteral("Programm-slot")));
  QVERIFY(std::any_of(shown.begin(), shown.end(), [](const QString& text) {
    return text.startsWith(QStringLiteral("ZEVO - Zeichnen mit dem Stiftplotter"));
  }));
}

// The buttons of Qt's own dialogs come from Qt's translations of the same language.
void GermanWindowTest::QtsDialogsSpeakGerman() {
  const Translations german(QLocale(QLocale::German, QLocale::Germany),
                            QStringLiteral(ZEVO_TRANSLATIONS_FOLDER));
  QVERIFY(german.HasQt());
  const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

// A drawing too long for the brick's program memory: the refusal that the error box shows is
// German in every piece, the definition's name, the sentence and its reason.
void GermanWindowTest::ARefusalOfTheBrickReadsInGerman() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const Translations german(QLocale(), QStringLiteral(ZEVO_TRANSLATIONS_FOLDER));
  QVERIFY(german.HasZevo());
  ProgramWindowsFixture windows;
  windows.Type(QStringLiteral("PEN DOWN ") + QStringLiteral("FORWARD 5 RIGHT 90 ").repeated(500) +
               QLatin1Char('*'));
  windows.form.PLOTTERprogram1->trigger();
  windows.form.Button2->click();
  QCoreApplication::processEvents();
  QLocale::setDefault(QLocale::c());
  static const QRegularExpression refusal(QStringLiteral(
      "^ZEVO: Task 1 kann nicht zum Baustein gesendet werden: Sein Bytecode belegt [0-9]+ Bytes, "
      "mehr als die 6144 Bytes Programmspeicher des Bausteins$"));
  const QStringList& shown = windows.journal.entries;
  QVERIFY2(std::any_of(shown.begin(), shown.end(),
                       [](const QString& entry) { return refusal.match(entry).hasMatch(); }),
           qPrintable(shown.join(QStringLiteral("\n"))));
}

// The virtual brick's exchanges of "PLO&TTER-program" on the Link page: what happened and the
// words of each line in German, the bytes in one column all the same, and the log saved as shown.
void GermanWindowTest::TheLinkLogReadsInGerman() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const Translations german(QLocale(), QStringLiteral(ZEVO_TRANSLATIONS_FOLDER));
  QVERIFY(german.HasZevo());
  ProgramWindowsFixture windows;
  windows.form.PLOTTERprogram1->trigger();
  QLocale::setDefault(QLocale::c());
  LinkPanel& link = *windows.brick.Link;
  link.Refresh();
  const QString shown = link.LogView->toPlainText();
  const QStringList lines = shown.split(QLatin1Char('\n'));
  // Where the words and the bytes start on the first line that reads so; -1 for none.
  const auto columns = [&](const char* kind, const char* words, const char* bytes) {
    const QRegularExpression line(
        QStringLiteral("^[0-9:.]{12}  %1 +(%2) +(%3)$")
            .arg(QString::fromUtf8(kind), QString::fromUtf8(words), QString::fromUtf8(bytes)));
    for (const QString& text : lines) {
      if (const QRegularExpressionMatch match = line.match(text); match.hasMatch()) {
        return std::pair{match.capturedStart(1), match.capturedStart(2)};
      }
    }
    return std::pair<qsizetype, qsizetype>{-1, -1};
  };
  const auto select = columns("gesendet", "Programm-Slot 0 wählen", "91 00");
  QVERIFY2(select.first > 0, qPrintable(shown));
  // Padded after translation, by characters: the columns agree whatever the words' letters.
  QCOMPARE(columns("gesendet", "Block 1 senden, [0-9]+ Bytes", "45 01 00 .*"), select);
  QCOMPARE(columns("Antwort", "erledigt", "BA 00"), select);
  QTemporaryDir folder;
  const QString saved = folder.filePath(QStringLiteral("link.txt"));
  link.SaveLog(saved);
  QFile file(saved);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(file.readAll()), shown + QLatin1Char('\n'));
}

}  // namespace zevo

QTEST_MAIN(zevo::GermanWindowTest)
#include "GermanWindowTest.moc"
