// SPDX-License-Identifier: GPL-3.0-or-later
// The documents' code page: every byte round-trips, and what it cannot store is found.
#include "app/Windows1252.h"

#include <QTest>

namespace zevo {

// Checks the conversion between text and Windows-1252 bytes in both directions: whole strings
// through DecodeWindows1252 and EncodeWindows1252, and single characters through CodePageByte.
// Tables feed the mapping of the upper bytes and the position reported for the first character
// that has no byte. The last test covers the other way of encoding, which puts a placeholder byte
// where no byte exists.
class Windows1252Test : public QObject {
  Q_OBJECT

 private slots:
  void EveryByteRoundTrips();
  void MapsTheHighControls_data();
  void MapsTheHighControls();
  void FindsTheFirstUnstorableCharacter_data();
  void FindsTheFirstUnstorableCharacter();
  void PlaceholderKeepsOneBytePerCharacter();
};

void Windows1252Test::EveryByteRoundTrips() {
  std::string all;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const QString text = DecodeWindows1252(all);
  QCOMPARE(text.size(), 256);
  const EncodedText encoded = EncodeWindows1252(text);
  QVERIFY(!encoded.unstorable);
  QCOMPARE(encoded.bytes, all);
}

void Windows1252Test::MapsTheHighControls_data() {
  QTest::addColumn<int>("byte");
  QTest::addColumn<int>("character");
  QTest::newRow("euro") << 0x80 << 0x20AC;
  // Bytes without a character in the code page decode to the control of the same number, which is
  // what lets all 256 values round-trip.
  QTest::newRow("undefined 81") << 0x81 << 0x0081;
  QTest::newRow("low quote") << 0x82 << 0x201A;
  QTest::newRow("undefined 8D") << 0x8D << 0x008D;
  QTest::newRow("undefined 8F") << 0x8F << 0x008F;
  QTest::newRow("undefined 90") << 0x90 << 0x0090;
  QTest::newRow("trade mark") << 0x99 << 0x2122;
  QTest::newRow("undefined 9D") << 0x9D << 0x009D;
  QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
  QTest::newRow("no-break space") << 0xA0 << 0x00A0;
  QTest::newRow("u umlaut") << 0xFC << 0x00FC;
}

void Windows1252Test::MapsTheHighControls() {
  QFETCH(int, byte);
  QFETCH(int, character);
  QCOMPARE(DecodeWindows1252(std::string(1, static_cast<char>(byte))),
           QString(QChar(static_cast<char16_t>(character))));
  QCOMPARE(CodePageByte(static_cast<char32_t>(character)),
           std::optional<char>(static_cast<char>(byte)));
}

void Windows1252Test::FindsTheFirstUnstorableCharacter_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("character");
  QTest::addColumn<int>("line");
  QTest::addColumn<int>("column");
  // Lines and columns count from 1: FORWARD fills columns 1 to 7, the space is 8 and the arrow 9.
  QTest::newRow("first line") << QStringLiteral("FORWARD \u2192 10") << 0x2192 << 1 << 9;
  QTest::newRow("third line") << QStringLiteral("A\nBC\nxy\u0100\u0101") << 0x100 << 3 << 3;
  QTest::newRow("beyond the basic plane")
      << QString::fromUcs4(U"\U0001F600 x") << 0x1F600 << 1 << 1;
  // The C1 controls that Windows-1252 gives other characters have no byte of their own.
  QTest::newRow("control 80") << QStringLiteral("ab\u0080") << 0x80 << 1 << 3;
}

void Windows1252Test::FindsTheFirstUnstorableCharacter() {
  QFETCH(QString, text);
  const EncodedText encoded = EncodeWindows1252(text);
  QVERIFY(encoded.unstorable.has_value());
  QTEST(static_cast<int>(encoded.unstorable->character), "character");
  QTEST(encoded.unstorable->line, "line");
  QTEST(encoded.unstorable->column, "column");
}

void Windows1252Test::PlaceholderKeepsOneBytePerCharacter() {
  const std::string bytes = EncodeWithPlaceholders(QString::fromUcs4(U"a\u2192\U0001F600b\u00E9"));
  // The character beyond the basic plane takes two UTF-16 units in the QString but gives one
  // placeholder, so five characters make five bytes.
  QCOMPARE(bytes, std::string("a") + kPlaceholderByte + kPlaceholderByte + "b\xE9");
  QVERIFY(static_cast<unsigned char>(kPlaceholderByte) >= 0x80);
}

}  // namespace zevo

QTEST_MAIN(zevo::Windows1252Test)
#include "Windows1252Test.moc"
