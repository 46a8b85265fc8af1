#include "Unit_AssetBook.h"
#include "Unit_Database.h"
#include "Unit_Login.h"

#include <QTemporaryDir>
#include <QtTest>

class TestLogin : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  int counter = 0;

  void OpenNew(Database &db) { QCOMPARE(OpenAssetBookFile(db, dir.filePath(QString("b%1.kxb").arg(++counter)), TLoginCheck()).Result, TOpenResult::Opened); }
  static QString Stored(Database &db) { return db.Value(QStringLiteral("SELECT Passwort FROM tab_login")).toString(); }

private slots:
  void newBookIsUnprotected()
  {
    Database db;
    OpenNew(db);
    QVERIFY(!IsPasswordActive(db));
    QVERIFY(!HasStoredPassword(db));
  }

  void typedPasswordMustMatchExactly_data()
  {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << "Sparschwein" << "Sparschwein" << true;
    QTest::newRow("letter case counts") << "Sparschwein" << "sparschwein" << false;
    QTest::newRow("leading blank kept") << " Sparschwein" << " Sparschwein" << true;
    QTest::newRow("blank missing") << " Sparschwein" << "Sparschwein" << false;
    QTest::newRow("double quote") << "a\"b'c" << "a\"b'c" << true;
    QTest::newRow("umlaut and euro") << "Größe€" << "Größe€" << true;
    QTest::newRow("empty typed") << "x" << "" << false;
  }
  void typedPasswordMustMatchExactly()
  {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Database db;
    OpenNew(db);
    QVERIFY(SavePassword(db, stored, true));
    QVERIFY(IsPasswordActive(db));
    QCOMPARE(CheckPassword(db, typed), accepted);
  }

  void storedTextRevealsNothing()
  {
    Database a, b;
    OpenNew(a);
    OpenNew(b);
    QVERIFY(SavePassword(a, QStringLiteral("Sparschwein"), true));
    QVERIFY(SavePassword(b, QStringLiteral("Sparschwein"), true));
    QVERIFY(!Stored(a).contains(QStringLiteral("Sparschwein")));
    QVERIFY(Stored(a).startsWith(QStringLiteral("pbkdf2-sha256$")));
    QVERIFY(Stored(a).section('$', 1, 1).toInt() >= 100000);
    QVERIFY(Stored(a) != Stored(b));
  }

  void switchingAndKeeping()
  {
    Database db;
    OpenNew(db);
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
    OpenNew(db);
    db.Exec(QStringLiteral("UPDATE tab_login SET Aktiv='1',Passwort=''"));
    QVERIFY(IsPasswordSwitchOn(db));
    QVERIFY(!IsPasswordActive(db));
  }

  void malformedStoredTextNeverMatches_data()
  {
    QTest::addColumn<QString>("stored");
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

QTEST_GUILESS_MAIN(TestLogin)
#include "test_login.moc"
