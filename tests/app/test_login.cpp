/*
 * Tests for the password that protects a book: its stored form (a PBKDF2-SHA256 text with rounds,
 * salt and hash), exact matching, how the switch and an empty password combine, the limit on
 * rounds, malformed stored text, and a set-up dialog that keeps the stored password when its
 * fields stay empty. Each test opens a fresh book through OpenNew. Stored and Aktiv read the raw
 * columns of tab_login, so the checks see what was actually written. SetUp drives TDLG_Logindaten
 * with key and mouse events, as a user would.
 */
#include "KSWDsgLabeledEdit.h"
#include "TestSupport.h"
#include "Unit_AssetBook.h"
#include "Unit_DLG_Logindaten.h"
#include "Unit_Database.h"
#include "Unit_Login.h"
#include "VistaQuadCheckBox.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QPasswordDigestor>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestLogin : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  // Raised before use, so the books are named b1.kxb, b2.kxb and so on, one per call.
  int counter = 0;

  // A fresh book of its own; false when it did not open, which the caller's QVERIFY turns into a stop.
  [[nodiscard]] bool OpenNew(Database &db)
  {
    return OpenAssetBookFile(db, dir.filePath(QString("b%1.kxb").arg(++counter)), TLoginCheck()).Result
           == TOpenResult::Opened;
  }
  // Reads the raw Passwort text, to check the stored form and not only what CheckPassword answers.
  static QString Stored(Database &db) { return db.Value(QStringLiteral("SELECT Passwort FROM tab_login")).toString(); }
  // Reads the raw Aktiv text; the tests expect "1" or "0".
  static QString Aktiv(Database &db) { return db.Value(QStringLiteral("SELECT Aktiv FROM tab_login")).toString(); }

  // Fills the set-up dialog as a person would and presses "Übernehmen".
  static void SetUp(Database &db, bool active, const QString &password, const QString &repetition)
  {
    // The dialog is never shown; clicking OK alone runs its checks and writes to db.
    TDLG_Logindaten dlg(nullptr, &db);
    // Click only when the switch differs from the wanted state.
    if (dlg.CheckBox_Aktiv->Checked() != active)
      dlg.CheckBox_Aktiv->Click();
    QTest::keyClicks(dlg.Edit_Passwort, password);
    QTest::keyClicks(dlg.Edit_Passwort_Check, repetition);
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
  }

private slots:
  void newBookIsUnprotected()
  {
    Database db;
    QVERIFY(OpenNew(db));
    // A new book has neither the switch on nor a stored password.
    QVERIFY(!IsPasswordActive(db));
    QVERIFY(!HasStoredPassword(db));
  }

  void typedPasswordMustMatchExactly_data()
  {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << "Sparschwein" << "Sparschwein" << true;
    // Letter case counts and blanks are kept as typed: nothing is folded or trimmed.
    QTest::newRow("letter case counts") << "Sparschwein" << "sparschwein" << false;
    QTest::newRow("leading blank kept") << " Sparschwein" << " Sparschwein" << true;
    QTest::newRow("blank missing") << " Sparschwein" << "Sparschwein" << false;
    // Both kinds of quote are stored and matched unchanged.
    QTest::newRow("double quote") << "a\"b'c" << "a\"b'c" << true;
    QTest::newRow("umlaut and euro") << "Größe€" << "Größe€" << true;
    // An empty try never matches a stored password.
    QTest::newRow("empty typed") << "x" << "" << false;
  }
  void typedPasswordMustMatchExactly()
  {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Database db;
    QVERIFY(OpenNew(db));
    QVERIFY(SavePassword(db, stored, true));
    QVERIFY(IsPasswordActive(db));
    QCOMPARE(CheckPassword(db, typed), accepted);
  }

  void storedTextRevealsNothing()
  {
    Database a, b;
    QVERIFY(OpenNew(a));
    QVERIFY(OpenNew(b));
    QVERIFY(SavePassword(a, QStringLiteral("Sparschwein"), true));
    QVERIFY(SavePassword(b, QStringLiteral("Sparschwein"), true));
    // The plain password never appears in the stored text.
    QVERIFY(!Stored(a).contains(QStringLiteral("Sparschwein")));
    QVERIFY(Stored(a).startsWith(QStringLiteral("pbkdf2-sha256$")));
    // The second $-field holds the rounds: "pbkdf2-sha256$150000$..." gives 150000, which is at
    // least 100000.
    QVERIFY(Stored(a).section('$', 1, 1).toInt() >= 100000);
    // Two books with the same password store different texts.
    QVERIFY(Stored(a) != Stored(b));
  }

  void switchingAndKeeping()
  {
    Database db;
    QVERIFY(OpenNew(db));
    QVERIFY(SavePassword(db, QStringLiteral("alt"), true));
    const QString hash = Stored(db);
    // Switch on, fields left empty: the stored password stays.
    QVERIFY(SavePassword(db, QString(), true, true));
    QCOMPARE(Stored(db), hash);
    QVERIFY(CheckPassword(db, QStringLiteral("alt")));
    // Off with empty fields: no password, no prompt; stored as the empty text.
    QVERIFY(SavePassword(db, QString(), false));
    QVERIFY(!IsPasswordActive(db));
    QVERIFY(!db.Value(QStringLiteral("SELECT Passwort FROM tab_login")).isNull());
    QCOMPARE(Stored(db), QString());
    QCOMPARE(db.Value(QStringLiteral("SELECT Aktiv FROM tab_login")).toString(), QStringLiteral("0"));
  }

  void switchOnWithoutPasswordOpensFreely()
  {
    Database db;
    QVERIFY(OpenNew(db));
    // Set straight in the table: the switch is on, but the password is empty.
    db.Exec(QStringLiteral("UPDATE tab_login SET Aktiv='1',Passwort=''"));
    QVERIFY(IsPasswordSwitchOn(db));
    // The switch alone gives no protection: with an empty password the book opens freely.
    QVERIFY(!IsPasswordActive(db));
  }

  // A book written by someone else may ask for any number of rounds; only what this program writes
  // (or fewer) is worked through, anything more matches no password at once.
  void roundsBeyondWhatTheProgramWritesNeverMatch_data()
  {
    QTest::addColumn<int>("rounds");
    QTest::addColumn<bool>("realHash");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("fewer rounds") << 1000 << true << true;
    // 150000 rounds is what the program writes; the next row shows that one round more is already
    // refused.
    QTest::newRow("the program's own") << 150000 << true << true;
    QTest::newRow("one more") << 150001 << true << false;
    // This row has no real hash, because deriving a key over two thousand million rounds would
    // take far too long here.
    QTest::newRow("two thousand million") << 2000000000 << false << false;
  }
  void roundsBeyondWhatTheProgramWritesNeverMatch()
  {
    QFETCH(int, rounds);
    QFETCH(bool, realHash);
    QFETCH(bool, accepted);
    // The salt is a fixed 16 bytes, so each row's text depends only on its rounds.
    const QByteArray salt("0123456789abcdef");
    const QByteArray hash = realHash ? QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "geheim", salt, rounds, 32)
                                     : QByteArray(32, 'x');
    // Builds "pbkdf2-sha256$" + rounds + "$" + salt in base64 + "$" + the 32-byte key in base64,
    // the same layout the program stores.
    const QString stored = QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                             .arg(rounds)
                             .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
    QCOMPARE(VerifyPasswordHash(QStringLiteral("geheim"), stored), accepted);
  }

  // The stored password cannot be shown, so empty fields keep it, also when the protection goes off.
  void setupDialogKeepsTheStoredPassword_data()
  {
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repetition");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("aktiv");
    QTest::addColumn<QString>("opensWith");
    // Unticked with empty fields, Aktiv becomes "0" but the old password stays, ready for
    // switching on again.
    QTest::newRow("off, fields empty") << false << "" << "" << "" << "0" << "alt";
    QTest::newRow("on, fields empty") << true << "" << "" << "" << "1" << "alt";
    QTest::newRow("off, new password") << false << "neu" << "neu" << "" << "0" << "neu";
    // The repetition differs, so nothing is written: Aktiv stays "1" and "alt" still opens the
    // book.
    QTest::newRow("off, repetition differs") << false << "neu" << "anders" << "Die Passwort-Eingaben müssen identisch sein!"
                                             << "1" << "alt";
  }
  void setupDialogKeepsTheStoredPassword()
  {
    QFETCH(bool, active);
    QFETCH(QString, password);
    QFETCH(QString, repetition);
    QFETCH(QString, message);
    QFETCH(QString, aktiv);
    QFETCH(QString, opensWith);
    TMsgRecorder msgs;
    Database db;
    QVERIFY(OpenNew(db));
    QVERIFY(SavePassword(db, QStringLiteral("alt"), true));
    const QString before = Stored(db);
    SetUp(db, active, password, repetition);
    QCOMPARE(msgs.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(Aktiv(db), aktiv);
    // The stored text is unchanged exactly when the row expects "alt" to open the book.
    QCOMPARE(Stored(db) == before, opensWith == QLatin1String("alt"));
    // CheckPassword matches the stored text even while Aktiv is "0".
    QVERIFY(CheckPassword(db, opensWith));
    // Switched on again with empty fields, the kept password protects the book.
    if (aktiv == QLatin1String("0")) {
      SetUp(db, true, QString(), QString());
      QVERIFY(IsPasswordActive(db));
      QVERIFY(CheckPassword(db, opensWith));
    }
  }

  void setupDialogEnterConfirms()
  {
    TMsgRecorder msgs;
    QList<int> helpShown;
    // Records each help context that is asked for.
    SetHelpHandler([&helpShown](int context) { helpShown << context; });
    Database db;
    QVERIFY(OpenNew(db));
    TDLG_Logindaten dlg(nullptr, &db);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.Label_Hinweis->text(), QStringLiteral("Leere Felder behalten das gespeicherte Passwort."));
    // Help comes only from its own button.
    QTest::mouseClick(dlg.Button_Help, Qt::LeftButton);
    // The help button asks for context 1007.
    QCOMPARE(helpShown, QList<int>{1007});
    // A new book starts with the switch off, so one click turns it on.
    dlg.CheckBox_Aktiv->Click();
    QTest::keyClicks(dlg.Edit_Passwort, QStringLiteral("neu"));
    QTest::keyClicks(dlg.Edit_Passwort_Check, QStringLiteral("neu"));
    // Return in the repetition field accepts the dialog like OK and calls no help: the list still
    // holds only 1007.
    QTest::keyClick(dlg.Edit_Passwort_Check, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(helpShown, QList<int>{1007});
    QVERIFY(msgs.Messages.isEmpty());
    QVERIFY(IsPasswordActive(db));
    SetHelpHandler(THelpHandler());
  }

  void malformedStoredTextNeverMatches_data()
  {
    QTest::addColumn<QString>("stored");
    // Each row lacks something VerifyPasswordHash needs: the prefix, the method name, numeric
    // rounds, or a hash.
    QTest::newRow("plain text") << "geheim";
    QTest::newRow("other method") << "md5$1$AAAA$AAAA";
    QTest::newRow("no rounds") << "pbkdf2-sha256$x$AAAA$AAAA";
    QTest::newRow("empty hash") << "pbkdf2-sha256$10$AAAA$";
  }
  void malformedStoredTextNeverMatches()
  {
    QFETCH(QString, stored);
    QVERIFY(!VerifyPasswordHash(QStringLiteral("geheim"), stored));
  }
};

QTEST_MAIN(TestLogin)
#include "test_login.moc"
