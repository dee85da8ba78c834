// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/emulator/linechaos.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {
constexpr int DefaultAnswerWaitMs = 2000;

// The weights add up to 18, so a kind of weight 2 is drawn in 2 of 18 cases and one of weight 1 in
// 1 of 18.
struct KindEntry {
    ChaosFault::Kind kind;
    const char *name;
    int weight; // the slow ones (a wait run out) come up less often
};
// The entries must stand in the order of the enum: kindName() indexes this table by kind, and a
// swapped pair would report the wrong name. drawKind() reads the kind from the entry itself.
constexpr KindEntry Kinds[ChaosFault::KindCount] = {
    {ChaosFault::RequestDropped, "request dropped", 2},
    {ChaosFault::RequestCorrupted, "request corrupted", 2},
    {ChaosFault::AnswerBytesDropped, "answer bytes dropped", 2},
    {ChaosFault::AnswerCorrupted, "answer corrupted", 3},
    {ChaosFault::AnswerDoubled, "answer doubled", 2},
    {ChaosFault::AnswerInPieces, "answer in pieces", 2},
    {ChaosFault::AnswerLate, "answer late", 1},
    {ChaosFault::AnswerJustInTime, "answer just in time", 1},
    {ChaosFault::StrayBytesFirst, "stray bytes first", 2},
    {ChaosFault::AdapterPulled, "adapter pulled", 1},
};

// Draws a kind by walking the table and taking each weight off the pick until it falls inside an
// entry. A pick of 7 becomes 5, 3 and then 1 over the first three entries, and 1 is below the 3 of
// AnswerCorrupted, so picks 6 to 8 land there.
ChaosFault::Kind drawKind(QRandomGenerator &random)
{
    int total = 0;
    for (const KindEntry &entry : Kinds)
        total += entry.weight;
    int pick = int(random.bounded(total));
    for (const KindEntry &entry : Kinds) {
        if (pick < entry.weight)
            return entry.kind;
        pick -= entry.weight;
    }
    // Not reached, as the pick is below the sum of the same weights; it gives the function a value
    // on its last path.
    return ChaosFault::AnswerCorrupted;
}

// The chunk that carries the answer: the longest (stray bytes may come first).
int answerChunk(const EmulatorReply &reply)
{
    // The strict comparison lets the first of equally long chunks win. An empty reply would give 0
    // too, so the caller has to rule that out before it uses the index.
    int at = 0;
    for (int i = 1; i < reply.size(); ++i)
        if (reply.at(i).bytes.size() > reply.at(at).bytes.size())
            at = i;
    return at;
}
} // namespace

QString ChaosFault::kindName(Kind kind)
{
    return QString::fromLatin1(Kinds[kind].name);
}

QString ChaosFault::describe() const
{
    return QStringLiteral("%1 at request %2").arg(kindName(kind)).arg(request);
}

ChaosPlan ChaosPlan::draw(quint64 seed, int requests, int maxFaults)
{
    ChaosPlan plan;
    plan.seed = seed;
    // Apart from whatever else the caller draws from the same seed.
    QRandomGenerator random(quint32(seed * 2654435761u ^ (seed >> 32) ^ 0x5EEDu));
    // The seed is already in the plan, so a plan without faults still tells which seed it came
    // from.
    if (requests <= 0 || maxFaults <= 0 || random.bounded(5) == 0)
        return plan;
    const int count = 1 + int(random.bounded(maxFaults));
    for (int i = 0; i < count; ++i) {
        ChaosFault fault;
        fault.request = int(random.bounded(requests));
        fault.kind = drawKind(random);
        fault.detail = random.generate();
        // A second fault on a taken request is dropped, not moved, so the plan may hold fewer than
        // `count` faults. Its three values are drawn before this test, so the faults that follow
        // don't depend on whether it was kept.
        if (!plan.faultAt(fault.request))
            plan.faults.append(fault);
    }
    // Faults are drawn in random order; describe() lists them as they will happen. No two share a
    // request, so the order is fully determined.
    std::sort(plan.faults.begin(), plan.faults.end(),
              [](const ChaosFault &a, const ChaosFault &b) { return a.request < b.request; });
    return plan;
}

// The pointer leads into `faults` and holds only until that list is changed or the plan goes away.
// Null means the request passes unharmed.
const ChaosFault *ChaosPlan::faultAt(int request) const
{
    for (const ChaosFault &fault : faults)
        if (fault.request == request)
            return &fault;
    return nullptr;
}

QString ChaosPlan::describe() const
{
    QStringList parts;
    for (const ChaosFault &fault : faults)
        parts << fault.describe();
    return parts.isEmpty() ? QStringLiteral("no fault") : parts.join(QStringLiteral(", "));
}

EmulatorReply applyAnswerFault(const ChaosFault &fault, EmulatorReply reply, quint8 command,
                               const AnswerWaits &waits, int &pullAfterMs)
{
    pullAfterMs = -1;
    // All random choices below come from the fault's own detail, so the same fault does the same
    // damage to the same reply, whatever else was drawn in the run. Adding or reordering draws in
    // a case changes what existing seeds play.
    QRandomGenerator random(fault.detail);
    // With no answer there is nothing to damage, but the adapter can still go, 0 to 29 ms after
    // the request.
    if (reply.isEmpty()) {
        if (fault.kind == ChaosFault::AdapterPulled)
            pullAfterMs = int(random.bounded(30));
        return reply;
    }
    const int main = answerChunk(reply);
    // A copy, not a reference: the cases below insert into and remove from `reply`, which would
    // leave a reference dangling.
    const EmulatorChunk answer = reply.at(main);
    const int size = int(answer.bytes.size());
    const int waitMs = waits.value(command, DefaultAnswerWaitMs);
    switch (fault.kind) {
    case ChaosFault::RequestDropped:
    case ChaosFault::RequestCorrupted:
        break;
    case ChaosFault::AnswerBytesDropped: {
        const int count = 1 + int(random.bounded(3));
        // The last byte is never removed, so the chunk doesn't become empty: a two-byte answer
        // loses one byte even when three were drawn.
        for (int i = 0; i < count && reply[main].bytes.size() > 1; ++i)
            reply[main].bytes.remove(int(random.bounded(int(reply[main].bytes.size()))), 1);
        break;
    }
    case ChaosFault::AnswerCorrupted: {
        const int at = int(random.bounded(size));
        // The mask is 1 to 255, never 0, so the byte is sure to change: 0x5A with mask 0x01
        // becomes 0x5B.
        reply[main].bytes[at] = char(quint8(answer.bytes.at(at)) ^ quint8(1 + random.bounded(255)));
        break;
    }
    case ChaosFault::AnswerDoubled:
        reply.insert(main + 1, {answer.bytes, answer.delayMs + int(random.bounded(60))});
        break;
    case ChaosFault::AnswerInPieces: {
        if (size < 3)
            break;
        // Cuts lie between 1 and size - 1, so no piece is empty. For 92 bytes, cuts at 60 and 20
        // are sorted and closed with 92, giving pieces of 20, 40 and 32 bytes. A second cut equal
        // to the first is left out and two pieces remain.
        QVector<int> cuts {int(1 + random.bounded(size - 1))};
        if (random.bounded(2) == 1) {
            const int second = int(1 + random.bounded(size - 1));
            if (second != cuts.first())
                cuts.append(second);
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.append(size);
        EmulatorReply pieces;
        int from = 0;
        int delayMs = answer.delayMs;
        for (int cut : qAsConst(cuts)) {
            pieces.append({answer.bytes.mid(from, cut - from), delayMs});
            from = cut;
            delayMs += 1 + int(random.bounded(40));
        }
        // The pieces take the place of the answer, so chunks before and after it keep their order.
        reply.remove(main);
        for (int i = 0; i < pieces.size(); ++i)
            reply.insert(main + i, pieces.at(i));
        break;
    }
    case ChaosFault::AnswerLate: {
        // 30 to 399 ms beyond the wait: with a wait of 3000 ms, 3030 to 3399. Every chunk is
        // shifted alike, which keeps the gaps between them.
        const int lateMs = waitMs + 30 + int(random.bounded(370));
        for (EmulatorChunk &chunk : reply)
            chunk.delayMs += lateMs;
        break;
    }
    case ChaosFault::AnswerJustInTime: {
        // 60 to 249 ms short of the wait, so 751 to 940 ms for a wait of 1000. A wait too short
        // for that gives 0 instead of a negative shift.
        const int lateMs = qMax(0, waitMs - 60 - int(random.bounded(190)));
        for (EmulatorChunk &chunk : reply)
            chunk.delayMs += lateMs;
        break;
    }
    case ChaosFault::StrayBytesFirst: {
        QByteArray noise(1 + int(random.bounded(12)), '\0');
        for (char &byte : noise)
            byte = char(random.bounded(256));
        // Inserted ahead of the answer in the list as well as up to 4 ms earlier in time, so the
        // noise still precedes it when both delays are 0.
        reply.insert(main, {noise, qMax(0, answer.delayMs - int(random.bounded(5)))});
        break;
    }
    case ChaosFault::AdapterPulled: {
        // At most size - 1 bytes are kept, so the answer never arrives whole, and the chunks
        // behind it are cut off as well.
        const int keep = int(random.bounded(size));
        reply.resize(main + 1);
        // The bytes that made it through, then the device is gone: long
        // enough after them for a line at 115200 baud and an adapter's timer.
        pullAfterMs = answer.delayMs + (keep == 0 ? int(random.bounded(20)) : 40);
        // With nothing kept the chunk itself is removed, so that no empty write is left in the
        // reply.
        if (keep == 0)
            reply.removeLast();
        else
            reply[main].bytes.truncate(keep);
        break;
    }
    }
    return reply;
}
