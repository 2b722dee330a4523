// Fuzz target: the replay of a session file, on any bytes (a file on the user's disk that a kill,
// a power cut, a full disk or another program may have written), then the tape it gives brought
// back into a calculator, which goes on with a few keys.
//
// Input: the file's bytes. Its last byte's lowest bit set, the journal is taken to hold every batch
// the file says it was about to take; clear, each batch is looked for in a journal of the fuzzer's
// own by the journal's own check, with the place, length and CRC the file gives, however large.
// After each input every rule below is checked.
//
// A mutation inside a record would nearly always stop at the record's CRC, so that the values
// read after it (a batch of 2^40 bytes, a count of lines) would never be replayed: the mutator
// makes most records' CRCs right again, and writes large numbers into records now and then.
#include "fuzzcheck.h"

#include "calculator.h"
#include "crc32.h"
#include "journalappend.h"
#include "quietcalculator.h"
#include "tapelog.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t magicSize = sizeof sessionFileMagic - 1; // both versions' starts are as long
constexpr std::size_t headerSize = 8;                          // a record's length and CRC

// The fuzzer's journal: a header line, then lines longer together than one read of the check.
const QByteArray &journalBytes()
{
    static const QByteArray bytes = QByteArray("17/12/2026  11h7\r\n")
        + QByteArray("7h30 + 1h45 = 9h15\r\r\n").repeated(3200);
    return bytes;
}

// The journal file, in a folder of the process's own, removed at its exit.
char journalFolder[] = "/tmp/vexaro-replay-XXXXXX";

struct FuzzJournal
{
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
};

const FuzzJournal &fuzzJournal()
{
    static const FuzzJournal journal = [] {
        require(::mkdtemp(journalFolder) != nullptr, "the fuzzer's journal folder is made");
        FuzzJournal made;
        made.path = QFile::decodeName(journalFolder) + QStringLiteral("/journal.txt");
        QFile file(made.path);
        require(file.open(QIODevice::WriteOnly) && file.write(journalBytes()) == journalBytes().size(),
                "the fuzzer's journal is written");
        file.close();
        struct stat status {};
        require(::stat(QFile::encodeName(made.path).constData(), &status) == 0, "the fuzzer's journal is there");
        made.device = quint64(status.st_dev);
        made.inode = quint64(status.st_ino);
        std::atexit([] {
            ::unlink((std::string(journalFolder) + "/journal.txt").c_str());
            ::rmdir(journalFolder);
        });
        return made;
    }();
    return journal;
}

// The batch as the fuzzer's journal is asked about it: what the file says of its place, length
// and CRC, the file itself the fuzzer's.
bool fuzzJournalHolds(JournalAppend append)
{
    const FuzzJournal &journal = fuzzJournal();
    append.path = journal.path;
    append.device = journal.device;
    append.inode = journal.inode;
    const bool holds = journalHolds(append);
    const QByteArray &bytes = journalBytes();
    const bool within = append.offset >= 0 && append.length >= 0 && append.offset <= bytes.size()
        && append.length <= bytes.size() - append.offset;
    require(!holds || within, "the journal holds only a batch that lies within it");
    require(!holds
                || crc32(bytes.constData() + append.offset, qsizetype(append.length)) == append.crc,
            "the journal holds a batch only when its bytes are the batch's");
    return holds;
}

quint32 readBigEndian(const std::uint8_t *at)
{
    return quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | quint32(at[3]);
}

void writeBigEndian(std::uint8_t *at, std::uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        at[i] = std::uint8_t(value);
}

// Where each whole record starts, from the file's start.
std::vector<std::size_t> recordStarts(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::size_t> starts;
    std::size_t at = magicSize;
    while (size >= at + headerSize && readBigEndian(data + at) <= size - at - headerSize) {
        starts.push_back(at);
        at += headerSize + readBigEndian(data + at);
    }
    return starts;
}

void makeCrcsRight(std::uint8_t *data, std::size_t size)
{
    for (const std::size_t at : recordStarts(data, size)) {
        const quint32 length = readBigEndian(data + at);
        writeBigEndian(data + at + 4, crc32(reinterpret_cast<const char *>(data + at + headerSize), length), 4);
    }
}

// A length, count or place that no file this small could hold, or one at a limit of its type,
// written over 4 or 8 bytes of a record: its header's length or anywhere in its payload.
void writeLargeNumber(std::uint8_t *data, std::size_t size, std::minstd_rand &random)
{
    static constexpr std::uint64_t large[] = {
        std::uint64_t(1) << 40, std::uint64_t(1) << 31, (std::uint64_t(1) << 31) - 1, (std::uint64_t(1) << 32) - 1,
        std::uint64_t(1) << 62, (std::uint64_t(1) << 63) - 1, ~std::uint64_t(0), std::uint64_t(1) << 63,
    };
    const std::vector<std::size_t> starts = recordStarts(data, size);
    if (starts.empty())
        return;
    const std::size_t record = starts[random() % starts.size()];
    const int bytes = random() % 2 == 0 ? 4 : 8;
    const std::size_t end = record + headerSize + readBigEndian(data + record);
    const std::size_t at = random() % 4 == 0 ? record : record + headerSize + random() % (end - record - headerSize + 1);
    if (at + std::size_t(bytes) > size)
        return;
    std::uint64_t value = large[random() % std::size(large)];
    if (bytes == 4)
        value >>= random() % 2 == 0 ? 0 : 32; // the high half of a 64-bit limit, or its low half
    writeBigEndian(data + at, value, bytes);
}

void checkReplayed(const QByteArray &bytes, const Replayed &replayed)
{
    require(bytes.isEmpty() || bytes.startsWith("VEXARO-TAPE ") || replayed.damaged,
            "bytes that are no session file are said to be damaged");
    require(!bytes.isEmpty() || (!replayed.damaged && replayed.tape.lines.isEmpty()), "no bytes, no tape");
    for (const TapeLine &line : replayed.tape.lines) {
        require(line.kind == 0 || line.kind == -1, "a line is a calculation or a title");
        require(line.form == LineForm::Unknown || line.form == LineForm::Hours || line.form == LineForm::Decimal,
                "a line's form is one of the three");
    }
    const Operator op = replayed.tape.pending.op;
    require(op == Operator::Multiply || op == Operator::Divide || op == Operator::Plus || op == Operator::Minus,
            "the waiting operation is one of the four");
}

// The tape comes back as it was, but for an open last line that nothing would complete, and the
// calculator goes on from it.
void checkBroughtBack(const RecoveredTape &tape)
{
    QuietCalculator quiet;
    Calculator &calc = quiet.calc;
    calc.start();
    calc.restoreTape(tape.lines, tape.hoursMode, tape.pending);
    const QList<TapeLine> &lines = calc.tape().lines();
    require(lines == tape.lines || (lines == tape.lines.mid(0, tape.lines.size() - 1) && tape.lines.last().isOpen()),
            "the tape comes back whole, but for an open last line");
    require(calc.operand().hoursMode() == tape.hoursMode, "the tape comes back in its mode");
    if (calc.opPending()) {
        require(!lines.isEmpty() && lines.last().isOpen()
                    && lines.last().text.endsWith(u' ' + operatorSymbol(calc.pending().op) + u' '),
                "an operation comes back only with its open line, last");
    }
    for (const Command key : {Command::Digit1, Command::Equals, Command::Undo, Command::Plus, Command::Esc})
        calc.run(key);
    require(calc.tape().lineCount() >= lines.size() - 1, "the keys after it keep the tape");
    tally().add(5);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzing();
    fuzzJournal();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool journalHoldsAll = size > 0 && (data[size - 1] & 1) != 0;
    const Replayed replayed = TapeLog::replay(bytes, [journalHoldsAll](const JournalAppend &append) {
        return journalHoldsAll || fuzzJournalHolds(append);
    });
    checkReplayed(bytes, replayed);
    checkBroughtBack(replayed.tape);
    tally().add(1);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (random() % 4 == 0)
        writeLargeNumber(data, size, random);
    // One mutation in eight keeps its CRCs as they are: damaged records are tried too.
    if (random() % 8 != 0)
        makeCrcsRight(data, size);
    return size;
}
