// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the program's windows while Qt's bridge to the desktop's
// accessibility bus is active (on-accessibility-bus runs it so): read through Qt's accessibility
// interfaces as the bridge reads them, every control's name and role, the descriptions that carry
// a state and the announcements of their changes, the brick's state rows by their columns and
// Brick1's press; and read off the bus itself, as the screen reader gets them, the names, roles
// and Brick1's description.
#include <QAccessible>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "BusTree.h"
#include "ProgramWindowsFixture.h"
#include "app/BrickTexts.h"
#include "app/Translated.h"

namespace zevo {
namespace {

// Each test builds its own ProgramWindowsFixture, looks widgets up through Accessible() and
// compares what the interface returns with literal texts or translated brick_texts. Announcements
// take a second path: Record(), installed as Qt's update handler in initTestCase(), appends to the
// list behind Announced(), which WasAnnounced() searches. That list is shared by the whole run, so
// init() empties it before each test, and the Brick1 test empties it again before each step it
// checks. The last test leaves Qt's interfaces aside and reads the windows through BusTree on a
// second thread.
QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Dereferences the interface unchecked, so the object must have one. Qt compares null and empty
// strings as equal, so a test can expect QString() for "no description" whichever of the two comes
// back.
QString DescriptionOf(QObject* object) {
  return Accessible(object)->text(QAccessible::Description);
}

// Every accessibility event, as the bridge to the bus would get it: the object and the kind.
std::vector<std::pair<QObject*, QAccessible::Event>>& Announced() {
  // Built on the first call and alive until the program ends, so the handler and the tests reach
  // the same list without passing it around.
  static std::vector<std::pair<QObject*, QAccessible::Event>> events;
  return events;
}

// A plain function, since Qt takes the handler as a function pointer, which can carry no captured
// state. It copies the kind and the address because the event is gone after the call. The address
// may outlive its object: compare it, but don't dereference it.
void Record(QAccessibleEvent* event) {
  Announced().emplace_back(event->object(), event->type());
}

// True at the first match. It says nothing of how often or when the event came, so a caller who
// wants to tie it to one step must clear the list before that step.
bool WasAnnounced(QObject* object, QAccessible::Event type) {
  for (const auto& [source, kind] : Announced()) {
    if (source == object && kind == type) return true;
  }
  return false;
}

// One expected control. The row is just the label in failure messages; find takes the fixture, so
// that the widget is looked up when the loop reaches the row.
struct Control {
  const char* row;
  std::function<QObject*(ProgramWindowsFixture&)> find;
  QString name;
  QAccessible::Role role;
};

// A tab of the brick window's pages: the tab bar's child.
QObject* TabBar(ProgramWindowsFixture& f) {
  return f.brick.Pages->tabBar();
}

}  // namespace

class AccessibleControlsTest : public QObject {
  Q_OBJECT

 private slots:
  // The bridge connects to the bus once the loop runs; from then on it gets every event, and so
  // does the recorder that stands in for it here.
  void initTestCase() {
    // The macro processes events while it waits, which gives the bridge its chance to connect. If
    // accessibility is still inactive after 10 seconds, this fails and QtTest runs none of the
    // tests.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    // Must follow the wait: Qt drops accessibility events while accessibility is inactive, so a
    // handler would hear nothing before.
    QAccessible::installUpdateHandler(Record);
  }
  void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
  void init() { Announced().clear(); }
  void EveryControlHasItsNameAndRole();
  void TabsAreNamedWithoutTheirAccessLetters();
  void Brick1TellsTheLampsStateAndIsPressed();
  void TheErrorMarkIsDescribedAndAnnouncedUntilTheTextChanges();
  void StateRowsAreReadByNameValueAndRole();
  void TheBusCarriesTheNamesRolesAndDescriptions();
};

// Stops at the first control that differs, since QVERIFY2 returns from the test; the rows after it
// are then not checked.
void AccessibleControlsTest::EveryControlHasItsNameAndRole() {
  ProgramWindowsFixture f;
  // Indexes count from zero: at(4) is "Slot 5" and PortBoxes[3] is "Port 4". Two rows expect the
  // name "Paper", the scroll area and the paper in it, and are told apart by role and by row
  // label. The lambdas take auto&, so the findChildren call needs the word template.
  const std::vector<Control> controls{
      {"program", [](auto& w) { return w.form.Memo1; }, "Program", QAccessible::EditableText},
      {"gutter", [](auto& w) { return w.form.Memo1->Gutter(); }, "Line numbers",
       QAccessible::Client},
      {"Test", [](auto& w) { return w.form.Button1; }, "Test", QAccessible::Button},
      {"Brick1", [](auto& w) { return w.form.Brick1; }, "Brick", QAccessible::Button},
      {"Download", [](auto& w) { return w.form.Button2; }, "Download", QAccessible::Button},
      {"drawing", [](auto& w) { return w.form.Image1; }, "Drawing", QAccessible::Graphic},
      {"preview's bar", [](auto& w) { return w.form.PreviewProgress1; }, "Preview progress",
       QAccessible::ProgressBar},
      {"help text", [](auto& w) { return w.help.Memo1; }, "Help text", QAccessible::EditableText},
      {"slot group", [](auto& w) { return w.slot.RadioGroup1; }, "Programm-slot",
       QAccessible::Grouping},
      {"Slot 5",
       [](auto& w) { return w.slot.RadioGroup1->template findChildren<QRadioButton*>().at(4); },
       "Slot 5", QAccessible::RadioButton},
      {"OK", [](auto& w) { return w.slot.Button1; }, "OK", QAccessible::Button},
      {"Cancel", [](auto& w) { return w.slot.Button2; }, "Cancel", QAccessible::Button},
      {"Run", [](auto& w) { return w.brick.RunButton; }, "Run", QAccessible::Button},
      {"Stop", [](auto& w) { return w.brick.StopButton; }, "Stop", QAccessible::Button},
      {"Reset", [](auto& w) { return w.brick.ResetButton; }, "Reset", QAccessible::Button},
      {"speed", [](auto& w) { return w.brick.SpeedBox; }, "Speed", QAccessible::ComboBox},
      {"speed label", [](auto& w) { return w.brick.SpeedLabel; },
       "Speed:", QAccessible::StaticText},
      {"drawing's bar", [](auto& w) { return w.brick.Progress; }, "Drawing progress",
       QAccessible::ProgressBar},
      {"Export", [](auto& w) { return w.brick.ExportButton; }, "Export...", QAccessible::Button},
      {"paper's scroll area", [](auto& w) { return w.brick.PaperScroll; }, "Paper",
       QAccessible::Client},
      {"paper", [](auto& w) { return w.brick.Paper; }, "Paper", QAccessible::Graphic},
      {"preview's path", [](auto& w) { return w.brick.PreviewBox; }, "Show the preview's path",
       QAccessible::CheckBox},
      {"state", [](auto& w) { return w.brick.StateTree; }, "Brick state", QAccessible::Tree},
      {"port 1", [](auto& w) { return w.brick.Link->PortBoxes[0]; }, "Port 1",
       QAccessible::ComboBox},
      {"port 4", [](auto& w) { return w.brick.Link->PortBoxes[3]; }, "Port 4",
       QAccessible::ComboBox},
      {"look again", [](auto& w) { return w.brick.Link->LookAgainButton; },
       "Look for devices again", QAccessible::Button},
      {"transfer's bar", [](auto& w) { return w.brick.Link->Progress; }, "Transfer progress",
       QAccessible::ProgressBar},
      {"cancel transfer", [](auto& w) { return w.brick.Link->CancelButton; }, "Cancel transfer",
       QAccessible::Button},
      {"log", [](auto& w) { return w.brick.Link->LogView; }, "Link log", QAccessible::EditableText},
      {"save log", [](auto& w) { return w.brick.Link->SaveLogButton; }, "Save log...",
       QAccessible::Button},
  };
  for (const Control& control : controls) {
    // The null check comes first because the lines after it dereference the interface.
    QAccessibleInterface* accessible = Accessible(control.find(f));
    QVERIFY2(accessible != nullptr, control.row);
    // QVERIFY2 instead of QCOMPARE, so that the message can name the row; a bare comparison in a
    // loop would not say which control failed.
    QVERIFY2(accessible->text(QAccessible::Name) == control.name,
             qPrintable(QStringLiteral("%1: '%2'")
                            .arg(QLatin1String(control.row), accessible->text(QAccessible::Name))));
    QVERIFY2(accessible->role() == control.role,
             qPrintable(QStringLiteral("%1: role %2")
                            .arg(QLatin1String(control.row))
                            .arg(static_cast<int>(accessible->role()))));
  }
  // The speed's label and the ports' labels name their boxes.
  const auto labelled = [](QObject* field) {
    // The first related object is the label itself, and its text is what is compared. With no
    // relation the result is an empty string, so the QCOMPARE below fails with both texts shown
    // instead of reading front() of an empty list.
    const auto relations = Accessible(field)->relations(QAccessible::Label);
    return relations.isEmpty() ? QString() : relations.front().first->text(QAccessible::Name);
  };
  QCOMPARE(labelled(f.brick.SpeedBox), QStringLiteral("Speed:"));
  // PortBoxes[1] is the second port. The colon belongs to the label's text; the boxes' own names,
  // such as "Port 1" above, have none.
  QCOMPARE(labelled(f.brick.Link->PortBoxes[1]), QStringLiteral("Port 2:"));
}

void AccessibleControlsTest::TabsAreNamedWithoutTheirAccessLetters() {
  ProgramWindowsFixture f;
  QAccessibleInterface* bar = Accessible(TabBar(f));
  QStringList tabs;
  for (int i = 0; i < bar->childCount(); ++i) {
    // Qt's tab bar also lists its scroll buttons as children, so children of another role are
    // passed over. An ampersand left in a tab's name would fail the exact comparison below.
    if (bar->child(i)->role() == QAccessible::PageTab)
      tabs << bar->child(i)->text(QAccessible::Name);
  }
  QCOMPARE(tabs, QStringList({"Brick", "Link"}));
}

// The description says what the tooltip says, and each change of it is announced.
void AccessibleControlsTest::Brick1TellsTheLampsStateAndIsPressed() {
  ProgramWindowsFixture f;
  QCOMPARE(DescriptionOf(f.form.Brick1), Translated(brick_texts::kIdleTip));
  f.form.Memo1->setPlainText(QStringLiteral("PEN DOWN FORWARD 20 PEN UP *"));
  f.form.PLOTTERprogram1->trigger();
  f.form.Button2->click();
  // The download goes on in the event loop; the macro keeps that loop running until the station is
  // free, before the brick is run further down.
  QTRY_VERIFY(!f.form.Brick1Station().Control().Busy());
  QAccessibleInterface* brick1 = Accessible(f.form.Brick1);
  QVERIFY(brick1->actionInterface() != nullptr);
  QVERIFY(
      brick1->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // The screen reader's press opens the brick window, as a click does.
  brick1->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QVERIFY(f.brick.isVisible());
  // Drops what the download and the opening window announced, so that the event found below comes
  // from RunClick().
  Announced().clear();
  f.brick.RunClick();
  QCOMPARE(DescriptionOf(f.form.Brick1), Translated(brick_texts::kRunningTip));
  QVERIFY(WasAnnounced(f.form.Brick1, QAccessible::DescriptionChanged));
  // Without this second clearing, the change announced by Run would also satisfy the check after
  // Stop.
  Announced().clear();
  f.brick.StopClick();
  QCOMPARE(DescriptionOf(f.form.Brick1), Translated(brick_texts::kHaltedTip));
  QVERIFY(WasAnnounced(f.form.Brick1, QAccessible::DescriptionChanged));
}

void AccessibleControlsTest::TheErrorMarkIsDescribedAndAnnouncedUntilTheTextChanges() {
  ProgramWindowsFixture f;
  f.form.Memo1->setPlainText(QStringLiteral("FORWARD 10\nLEFT\n*"));
  QWidget* gutter = f.form.Memo1->Gutter();
  QCOMPARE(DescriptionOf(gutter), QString());
  f.form.Button1->click();
  const QString mark = QStringLiteral("Line 2: Error : Missing parameter");
  QCOMPARE(DescriptionOf(gutter), mark);
  // The editor carries the same description as its gutter, and both must be empty again after the
  // edit below.
  QCOMPARE(DescriptionOf(f.form.Memo1), mark);
  QVERIFY(WasAnnounced(gutter, QAccessible::DescriptionChanged));
  f.Type(QStringLiteral(" "));
  QCOMPARE(DescriptionOf(gutter), QString());
  QCOMPARE(DescriptionOf(f.form.Memo1), QString());
}

void AccessibleControlsTest::StateRowsAreReadByNameValueAndRole() {
  ProgramWindowsFixture f;
  f.brick.show();
  QAccessibleTableInterface* table = Accessible(f.brick.StateTree)->tableInterface();
  QVERIFY(table != nullptr);
  QCOMPARE(table->columnCount(), 3);
  QStringList columns;
  for (int column = 0; column < 3; ++column) columns << table->columnDescription(column);
  QCOMPARE(columns, QStringList({"Name", "Value", "Role"}));
  // The first group's first row, cell by cell, each under its column's name.
  const QTreeWidgetItem* item = f.brick.StateTree->topLevelItem(0)->child(0);
  for (int column = 0; column < 3; ++column) {
    // The table counts the tree's rows as displayed: row 0 is the first group, row 1 its first
    // child. The group must therefore be expanded for this cell to belong to the item above.
    QAccessibleInterface* cell = table->cellAt(1, column);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), item->text(column));
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    // Copied out before the interface is deleted, and compared only afterwards: a failing QCOMPARE
    // returns at once and would skip the deletion.
    const QString header = headers.front()->text(QAccessible::Name);
    // The header cells are handed out unowned: registered, they can be let go.
    QAccessible::deleteAccessibleInterface(
        QAccessible::registerAccessibleInterface(headers.front()));
    QCOMPARE(header, columns[column]);
  }
}

// Off the bus, as a screen reader reads the windows: the names, the roles in the bus's words, and
// Brick1's description.
void AccessibleControlsTest::TheBusCarriesTheNamesRolesAndDescriptions() {
  ProgramWindowsFixture f;
  // The casts give the list one element type. Each window is shown and waited for before the
  // reader starts, so that the tree is read with all four on screen.
  for (QWidget* window : {static_cast<QWidget*>(&f.form), static_cast<QWidget*>(&f.brick),
                          static_cast<QWidget*>(&f.slot), static_cast<QWidget*>(&f.help)}) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  std::vector<BusControl> seen;
  // The reader fills seen without a lock; that works because this thread does not touch it until
  // the reader has finished.
  QThread* reader =
      QThread::create([&seen] { seen = BusTree::Read(QCoreApplication::applicationName()); });
  reader->start();
  // Waiting has to keep the event loop running, since the bridge answers the reader's calls on
  // this thread. A blocking QThread::wait() would hold up the very replies the reader waits for.
  QTRY_VERIFY_WITH_TIMEOUT(reader->isFinished(), 30000);
  delete reader;
  QStringList all;
  // Name and role are joined, as in "Run/push button", so that both must come from the same
  // object.
  for (const BusControl& control : seen) all << control.name + QLatin1Char('/') + control.role;
  // A selection, not the whole tree: further objects on the bus do no harm. "Brick" appears twice,
  // as the button and as the dialog, and the grouping role of the first test is called "panel"
  // here.
  const std::vector<std::pair<QString, QString>> expected{
      {"ZEVO", "frame"},
      {"Program", "text"},
      {"Test", "push button"},
      {"Brick", "push button"},
      {"Download", "push button"},
      {"Drawing", "graphic"},
      {"ZEVO - virtual brick", "frame"},
      {"Run", "push button"},
      {"Speed", "combo box"},
      {"Export...", "push button"},
      {"Paper", "graphic"},
      {"Show the preview's path", "check box"},
      {"Brick state", "tree"},
      {"Port 1", "combo box"},
      {"Port 4", "combo box"},
      {"Transfer progress", "progress bar"},
      {"Link log", "text"},
      {"Link", "page tab"},
      {"Brick", "dialog"},
      {"Programm-slot", "panel"},
      {"Slot 1", "radio button"},
      {"OK", "push button"},
      {"Help text", "text"},
  };
  for (const auto& [name, role] : expected) {
    QVERIFY2(all.contains(name + QLatin1Char('/') + role),
             qPrintable(name + QLatin1Char('/') + role + QStringLiteral(" not in ") +
                        all.join(QStringLiteral(", "))));
  }
  // The loop above has already required "Brick/push button", so the search finds it and the result
  // can be dereferenced. Taking that row out of the list would call for a check against end()
  // here.
  const auto brick1 = std::find_if(seen.begin(), seen.end(), [](const BusControl& control) {
    return control.role == QLatin1String("push button") && control.name == QLatin1String("Brick");
  });
  QCOMPARE(brick1->description, Translated(brick_texts::kIdleTip));
}

}  // namespace zevo

QTEST_MAIN(zevo::AccessibleControlsTest)
#include "AccessibleControlsTest.moc"
