/*
 * Checks the store that keeps rasterised drawings on disk between runs. A drawing is kept under
 * its name and size, read back unchanged, and refused if its file is damaged; old files are
 * removed once a limit on the total size is passed. Each KeptDrawings object stands for one run of
 * the program, so the tests make a new one over the same folder to play a restart.
 */
#include "platform/graphics/qt/Art.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

using Trelk::Art::KeptDrawings;

namespace {

class KeptDrawingsTest : public testing::Test {
protected:
    /// Keeps the drawing, and waits until it is written.
    void Keep(KeptDrawings& kept, const QString& name, const QImage& image) {
        kept.Keep(name, image);
        // The file is written on a pool thread; without this wait a test could read or list the
        // folder too early.
        QThreadPool::globalInstance()->waitForDone();
    }

    QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files, QDir::Name); }

    /// Half-transparent colours, whose premultiplied channels would not all come back from a straight format.
    static QImage Translucent(QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // At x 1, y 0 the alpha is 1, and premultiplying turns red 37 into 0 and blue 200
                // into 1: the straight colour cannot be recovered.
                image.setPixel(x, y, qPremultiply(qRgba(x * 37 % 256, y * 53 % 256, 200, (x + y * 7) % 256)));
            }
        }
        return image;
    }

    QTemporaryDir Folder;
};

TEST_F(KeptDrawingsTest, ADrawingComesBackPixelForPixelAtItsOwnSizeOnly) {
    const QImage drawn = Translucent({37, 41});
    // The temporary store is gone by the end of this statement, so the next one can only know the
    // drawing from the disk.
    Keep(*std::make_unique<KeptDrawings>(Folder.path()), "icons/clay", drawn);

    // A later run reads what an earlier one kept.
    const KeptDrawings later(Folder.path());
    const auto read = later.Read("icons/clay", {37, 41});
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(*read, drawn);
    // Swapped sides give the same number of pixels, 1517, so only the dimensions themselves can
    // tell the two apart.
    EXPECT_FALSE(later.Read("icons/clay", {41, 37}).has_value());
    EXPECT_FALSE(later.Read("icons/mud", {37, 41}).has_value());
    EXPECT_FALSE(later.Read("icons/no-such-drawing", {37, 41}).has_value());
}

TEST_F(KeptDrawingsTest, ADamagedFileIsNotReadAndIsReplacedByTheNextDrawing) {
    KeptDrawings kept(Folder.path());
    const QImage drawn = Translucent({20, 10});
    Keep(kept, "icons/clay", drawn);
    ASSERT_EQ(Files().size(), 1);
    const QString path = Folder.filePath(Files().at(0));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // In turn: an empty file, only the first four bytes, half the file, a wrong start, and a right
    // start followed by rubbish. The last two keep the full length, so a check of the size alone
    // would let them through.
    for (const QByteArray& damaged :
         {QByteArray(), whole.left(4), whole.left(whole.size() / 2), QByteArray(4, '\xff') + whole.mid(4),
          whole.left(4) + QByteArray(whole.size() - 4, 'x')}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        EXPECT_FALSE(kept.Read("icons/clay", {20, 10}).has_value()) << damaged.size() << " bytes";
    }

    // The damaged file is still in place, so Keep must not take its presence to mean that the
    // drawing is already kept.
    Keep(kept, "icons/clay", drawn);
    EXPECT_EQ(kept.Read("icons/clay", {20, 10}), drawn);
}

TEST_F(KeptDrawingsTest, TheFirstDrawingOfARunRemovesTheOldestBeyondTheLimit) {
    const QImage drawn = Translucent({64, 64});
    const QStringList names{"icons/clay", "icons/mud", "icons/fire"};
    for (int index = 0; index < names.size(); ++index) {
        const QStringList before = Files();
        Keep(*std::make_unique<KeptDrawings>(Folder.path()), names[index], drawn);
        const QStringList after = Files();
        // The names of the files are the store's own affair, so the new one is found by comparing
        // the folder before and after.
        const auto added = std::ranges::find_if(after, [&](const QString& file) { return !before.contains(file); });
        ASSERT_NE(added, after.end());
        // Written a day apart, the first the longest ago.
        QFile file(Folder.filePath(*added));
        // Qt sets a file's time only while the file is open.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addDays(index - 3), QFileDevice::FileModificationTime));
    }
    const qint64 each = QFileInfo(Folder.filePath(Files().at(0))).size();

    // Room for two and a half: the oldest goes before the new one is written.
    KeptDrawings kept(Folder.path(), each * 2 + each / 2);
    Keep(kept, "icons/water", drawn);
    // Three files exceed the room of two and a half, so clay, dated three days back, goes. Two are
    // left, and water makes three.
    EXPECT_EQ(Files().size(), 3);
    EXPECT_FALSE(kept.Read("icons/clay", {64, 64}).has_value());
    for (const QString& name : {"icons/mud", "icons/fire", "icons/water"}) {
        EXPECT_TRUE(kept.Read(name, {64, 64}).has_value()) << name.toStdString();
    }

    // Only once in a run.
    Keep(kept, "icons/clay", drawn);
    // The total is now well over the limit, yet nothing is removed, since this store has already
    // cleared up at its first drawing.
    EXPECT_EQ(Files().size(), 4);
}

} // namespace
