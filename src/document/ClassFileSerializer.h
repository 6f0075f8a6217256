#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class Archive;
class CGBCategory;
class CGBCellRecord;
class CGDoc;

// Writes a class into a class-file stream or reads it back, in both directions through
// the same sequence of fields: the records, the header whose version text decides which
// appended blocks a reader takes, then the blocks of versions 600 to 1201. Loading repairs
// what older files lack and refuses a stream whose structure cannot make a sound class.
//
// Everything read is given to the document passed in; nothing consults another class or
// the pane in front while a stream is read.
class ClassFileSerializer
{
public:
    // The version this build writes.
    static constexpr int kVersion = 1201;
    static const QString kVersionText;

    // The switches a class file keeps for the whole program: written from the program's,
    // and read back for the program to take.
    struct ProgramSwitches {
        bool autoSave = false;
        bool autoCalculate = false;
    };

    // Writes the switches given; reading replaces them by the file's.
    ClassFileSerializer(CGDoc& doc, Archive& ar, const ProgramSwitches& switches);
    // Throws ArchiveException when the stream is malformed or its class is damaged.
    void Run();
    // After a read: the file's switches and the version text of its header.
    ProgramSwitches Switches() const { return {m_autoSave != 0, m_autoCalculate != 0}; }
    const QString& VersionText() const { return m_versionText; }

    // The version number of a header's version text: its leading number truncated, 0 when
    // the text is not a number.
    static int VersionNumber(const QString& text);

private:
    struct Block {
        int version;
        void (ClassFileSerializer::*io)();
        void (ClassFileSerializer::*absent)(); // on loading an older file; may be null
    };
    static const Block kBlocks[];

    bool Loading() const;
    bool BlankWithoutNames() const;
    bool BlankWithoutAssignments() const;

    void Records();
    void Header();
    void RepairRecords();
    void RepairCategory(CGBCategory& category, bool summary);

    // Calls f for every category of every subject: from "Summary" on when withSummary is
    // set, else the real categories only.
    template <typename F>
    void ForEachCategory(bool withSummary, F f);
    // One mark byte of each score cell of the category, or of every real category: read and
    // written as one run per category.
    void IoCellMarks(CGBCategory& category, std::uint8_t CGBCellRecord::*mark);
    void IoScoreCellMarks(std::uint8_t CGBCellRecord::*mark);
    // Loading: the score cells a category holds, of each of which the file keeps a spare text
    // and marks. From the 901 block on, the cells a grid lacks stay missing (null) until the
    // end of the file, and are neither counted nor visited.
    static qsizetype ScoreCellCount(const CGBCategory& category);
    static void SetMarks(CGBCategory& category, std::uint8_t CGBCellRecord::*mark, const char* bytes);
    // Loading: gives each score cell the marks read so far and hands every cell to `each`,
    // in one walk; marks read after it are set as they are read.
    template <typename F>
    void SettleCells(F each);
    // Loading: each mark's runs of bytes in the stream read so far, one per real category,
    // until the cells are settled.
    std::array<std::vector<const char*>, 4> m_markRuns;
    bool m_cellsSettled = false;

    // What a save writes of the cells in the appended blocks (spare texts, marks, percent
    // texts), gathered in one walk of the cells before the first of those blocks, as the
    // blocks will write it: half a million cells are each visited once instead of once
    // per block.
    struct CellBlocks {
        QByteArray spareTexts;
        // The cells of each real category, in file order: the length of its run of marks.
        std::vector<qsizetype> runs;
        // Each mark (dropped, late, check, incomplete): the runs one after another, and the
        // next one to write.
        struct Marks {
            QByteArray bytes;
            std::size_t run = 0;
            qsizetype at = 0;
        };
        std::array<Marks, 4> marks;
        QByteArray percentTexts;
    };
    void GatherCellBlocks();
    void GatherCells(const CGBCategory& category, bool real, Archive& spareTexts, Archive& percentTexts);
    // Writes the next run of the mark gathered, that of the next real category.
    void WriteGatheredMarks(std::uint8_t CGBCellRecord::*mark);
    // Writes the bytes gathered for one block and lets them go.
    void WriteGathered(QByteArray& bytes);
    CellBlocks m_gathered;

    void Emails();                 // 600
    void ParentsAndAddresses();    // 606
    void CellSpareTexts();         // 701
    void PreviousTerms();          // 700
    void LegacyPreviousTerms();    // 700 absent
    void SectionAndPeriod();       // 704
    void DroppedScores();          // 710
    void LateMarks();              // 711
    void Attendance();             // 750
    void ExcusedEmptyAndEmail2();  // 753
    void ShowIds();                // 760
    void PostedToPortal();         // 770
    void SmallSeats();             // 780
    void SeatingSecondFlags();     // 781
    void ExcludedCategories();     // 782
    void CheckMarks();             // 805
    void PercentTexts();           // 830
    void RecomputePercentTexts();  // 830 absent
    void DecimalPlaces();          // 840
    void AutoWidths();             // 841
    void Backup();                 // 850
    void Shortcut();               // 851
    void WebClassKey();            // 900
    void ReportTexts();            // 901
    void ExtraStrings();           // 902
    void StandardsBasedAgain();    // 903
    void Reserved950();            // 950
    void CodesAndRubric();         // 1000
    void SeatHeightAndIncomplete(); // 1040
    void ReportCardTexts();        // 1060
    void Infractions();            // 1111
    void ScaleColours();           // 1200
    void SelectedForReports();     // 1201

    void SizeCellsToGrid(CGBCategory& category);
    void Validate();

    CGDoc& m_doc;
    Archive& m_ar;
    int m_version = kVersion;
    std::uint8_t m_hasPreviousTermsInHeader = 0;
    // The program-wide switches of the header: the program's when written, the file's once read.
    std::uint8_t m_autoSave = 0;
    std::uint8_t m_autoCalculate = 0;
    QString m_versionText;
    qsizetype m_cellsAdded = 0; // cells the reader made up for missing ones
    bool m_recalculate = false; // excluded categories: the grades are calculated after reading
};
