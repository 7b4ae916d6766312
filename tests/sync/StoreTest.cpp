/*
 * Tests the SQLite store of the synchroniser on a real database file in a temporary folder. Open
 * creates the store or opens it again, Add puts rows through it, and Sql looks at the same file
 * over a connection of its own, so the checks see what was written and not what the store
 * remembers. The tests go from the table format and older or damaged files to the marking of
 * folders and the end of a store's life.
 */
#include "Folders.h"

#include "platform/storage/Files.h"
#include "sync/store/SQLiteConnectionAdapter.h"
#include "sync/store/SQLiteFileStorageDb.h"
#include "sync/syncer/FileSyncContentVersion.h"

#include <QDir>

#include <SQLiteCpp/SQLiteCpp.h>

using namespace VONK::FileSync;
using testing::ElementsAre;

namespace {

class Store : public testing::Test {
protected:
    // The new store is created before the assignment destroys the old one, so on a second call
    // both have the file open for a moment. A test that replaces the file itself resets the store
    // first.
    void Open() { store = SQLiteFileStorageDb::CreateInDirectory(folder.path()); }

    // Time 5 and hash "h" are the same for each row, so "h5" in States means that the store has
    // left a row untouched.
    Resource Add(int id, int parentId, const QString& path, bool isDirectory)
    {
        const Resource row{.Id = id,
                           .Name = path.section('/', -1),
                           .Path = path,
                           .ParentId = parentId,
                           .IsDirectory = isDirectory,
                           .LastModified = 5,
                           .Hash = "h"};
        store->Store(row);
        return row;
    }

    /// The first column of each row, read by another connection.
    std::vector<std::string> Sql(const std::string& sql) const
    {
        // The flag to create lets a test build a table before any store exists. A statement
        // without rows, such as an insert, runs in the first step and gives an empty list.
        SQLite::Database database(file.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        std::vector<std::string> texts;
        for (SQLite::Statement query(database, sql); query.executeStep();)
            texts.push_back(query.getColumn(0));
        return texts;
    }

    std::vector<std::string> States() const
    {
        // A null hash reads as "?": "/a ?-1" is the folder /a without a hash and with the time -1.
        return Sql("select Path || ' ' || ifnull(Hash, '?') || LastModified from Resource");
    }

    // The store is declared last and so destroyed first, which closes the database before its
    // folder is removed.
    QTemporaryDir folder;
    const QString file = folder.filePath("filestorage.db3");
    std::unique_ptr<SQLiteFileStorageDb> store;
};

TEST_F(Store, KeepsTheFormatThatIsOnReadersDevices)
{
    Open();
    // The second call meets a finished database and must add neither tables nor rows.
    Open();

    // The two digits are primary key and not null: "11" is both, "00" neither.
    const std::string columns = "select name || ' ' || lower(type) || ' ' || pk || \"notnull\" from pragma_table_info";
    EXPECT_THAT(Sql(columns + "('Resource')"),
                ElementsAre("Id integer 11", "Name varchar(30) 00", "Extension varchar(10) 00", "Path varchar(228) 00",
                            "ParentId integer 00", "IsDirectory integer 00", "Platform integer 00",
                            "Version integer 00", "LastModified bigint 00", "Hash varchar 00", "Size integer 00"));
    EXPECT_THAT(Sql(columns + "('DatabaseInfo')"), ElementsAre("Id integer 11", "DataVersion integer 00"));
    EXPECT_THAT(Sql("select name from sqlite_master where type = 'index'"),
                ElementsAre("Resource_Id", "Resource_Path", "Resource_ParentId"));
    // A new store holds one row, the root: id 1, parent 0, a directory without a hash.
    EXPECT_THAT(Sql("select json_array(Id, Name, Extension, Path, ParentId, IsDirectory, Platform, Version, "
                    "LastModified, Hash, Size) from Resource"),
                ElementsAre(R"([1,"/","","/",0,1,1,0,0,null,0])"));
    EXPECT_THAT(Sql("select json_array(Id, DataVersion) from DatabaseInfo"), ElementsAre("[0,0]"));
}

TEST_F(Store, CompletesAnOlderTableAndKeepsItsRows)
{
    Sql("create table Resource (Id integer primary key not null, Hash varchar, Path varchar(228))");
    Sql("insert into Resource values (2, 'h', '/a/b')");

    Open();

    // The columns the old table lacked read back as the defaults of Resource. Backslashes in the
    // path asked for count as slashes, but case matters.
    EXPECT_EQ(store->GetResourceByPath("\\a\\b"), (Resource{.Id = 2, .Path = "/a/b", .Hash = "h"}));
    EXPECT_EQ(store->GetResourceByPath("/A/b"), std::nullopt);
}

TEST_F(Store, ReadsBackAnyTextAndAnySize)
{
    Open();
    // The quote, the SQL and the %1 would do harm if the path were pasted into a statement or a
    // format string. The name is also longer than its column declares, which SQLite does not
    // enforce.
    Resource row = Add(2, 1, "/Ü'); drop table Resource; -- and more than thirty letters %1", false);
    // Beyond the 4,294,967,295 that 32 bits can hold.
    row.Size = 5'000'000'000;
    store->BeginTransaction();
    store->Store(row);
    store->CommitTransaction();

    Open();
    EXPECT_EQ(store->GetResourceByPath(row.Path), row);
}

TEST_F(Store, AFileThatIsNoStoreIsSetAsideAndAFreshOneTakesItsPlace)
{
    Open();
    Add(2, 1, "/a", false);
    store.reset();
    const QByteArray real = *Platform::ReadFile(file);

    const QByteArrayList damaged{"",
                                 "SQLite format 3",
                                 real.left(100),
                                 real.left(real.size() / 2) + QByteArray(4096, 'x'),
                                 QByteArray(8192, '\xff'),
                                 R"({"publications": []})"};
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        // Removes what the case before left, its set-aside copy included, so that the check below
        // cannot find an old one.
        for (const QString& leftover : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(folder.filePath(leftover));
        Platform::WriteFileAtomically(file, bytes);

        ASSERT_NO_THROW(Open());
        EXPECT_TRUE(store->GetResourceById(Resource::ROOT_ID));
        // Row 2 was in the real file, so its absence shows that nothing was salvaged even from the
        // half that is left of it.
        EXPECT_FALSE(store->GetResourceById(2));
        store.reset();
        // SQLite takes a file of zero bytes for a new, empty database, so there is nothing to set
        // aside.
        if (!bytes.isEmpty()) {
            EXPECT_EQ(Platform::ReadFile(file + ".unreadable"), bytes);
        }
    }
}

TEST_F(Store, RemovingTakesTheSubtreeAndMarksTheAncestors)
{
    Open();
    Add(2, 1, "/a", true);
    const Resource removed = Add(3, 2, "/a/b", true);
    EXPECT_EQ(store->GetPath(Add(4, 3, "/a/b/c.zip", false)), "/a/b/c.zip");
    EXPECT_EQ(store->GetPath(Resource::Root()), "/");
    Add(5, 2, "/a/kept", false);

    // Takes /a/b and the zip in it. The ancestors /a and / lose their hash and get the time -1,
    // while the sibling /a/kept stays as it was.
    store->Remove(removed);
    EXPECT_THAT(States(), ElementsAre("/ ?-1", "/a ?-1", "/a/kept h5"));

    // Rows 6 and 7 are each other's parent. Walking up or down from them must still end, and both
    // go, which leaves the three rows from before.
    Add(7, 6, "/ring/ring", true);
    store->Remove(Add(6, 7, "/ring", true));
    EXPECT_EQ(States().size(), 3);
}

TEST_F(Store, ANewDataVersionMarksEveryFolder)
{
    Open();
    Add(2, 1, "/a", true);
    Add(3, 2, "/a/file", false);

    // The same version as stored changes nothing. The new one below takes the hash from folders
    // only and leaves their time, so /a goes from h5 to ?5 and the file keeps h5.
    store->CheckAndUpdateDataVersion(0);
    EXPECT_THAT(States(), ElementsAre("/ ?0", "/a h5", "/a/file h5"));

    store->CheckAndUpdateDataVersion(VONK::FileSyncer::FileSyncContentVersion().ContentVersion());
    EXPECT_THAT(States(), ElementsAre("/ ?0", "/a ?5", "/a/file h5"));
    EXPECT_EQ(store->GetDataVersion(), 1);
}

TEST_F(Store, RefusesAWrongConnectionAndUseAfterItsEnd)
{
    EXPECT_THROW(SQLiteFileStorageDb(std::make_unique<SQLiteConnectionAdapter>(file)), std::invalid_argument);

    Open();
    // Purge deletes the files but not the object, and a later call on it must fail with a clear
    // message.
    store->Purge();

    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(Testing::FailureOf([&] { store->GetAllResources(); }).startsWith("Database connection not set."));
}

} // namespace
