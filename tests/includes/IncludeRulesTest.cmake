# Plants small source trees and runs the check of the sources' rules on each: a circle of
# folders of any length, among core or window-side folders, a const_cast or a C-style cast to
# a writable record in a report layout, a report kind named outside its descriptor and the
# subject in front read in the core fail it; folders that include each other one way only, and the same texts where they belong,
# pass.
# Run with -DCHECK=<the check script> -DWORK=<an empty scratch folder>.

# plant(CASE "path|included path" ...): writes a tree whose each file includes the one named
# after its bar ("<QWidget>" as is, any other name in quotes; none when there is no bar).
function(plant case)
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    set(text "#pragma once\n")
    list(LENGTH parts count)
    if(count GREATER 1)
      list(GET parts 1 included)
      if(included MATCHES "^<")
        string(APPEND text "#include ${included}\n")
      else()
        string(APPEND text "#include \"${included}\"\n")
      endif()
    endif()
    file(WRITE "${WORK}/${case}/${path}" "${text}")
  endforeach()
endfunction()

# write(CASE PATH TEXT): a file of the tree holding the text.
function(write case path text)
  file(WRITE "${WORK}/${case}/${path}" "${text}\n")
endfunction()

# expect(CASE REGEX): the check fails on CASE with a message matching REGEX (its spaces match
# wherever CMake wraps the message); an empty REGEX means it passes.
set(failures "")
function(expect case regex)
  string(REPLACE " " "[ \n]+" regex "${regex}")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSRC=${WORK}/${case}" -P "${CHECK}"
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_QUIET)
  if(regex STREQUAL "" AND NOT result EQUAL 0)
    list(APPEND failures "${case}: refused a sound tree:\n${output}")
  elseif(NOT regex STREQUAL "" AND (result EQUAL 0 OR NOT output MATCHES "${regex}"))
    list(APPEND failures "${case}: expected a refusal matching '${regex}', got (${result}):\n${output}")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")

plant(circle-of-three "a/A.h|b/B.h" "b/B.h|c/C.h" "c/C.h|a/A.h")
expect(circle-of-three "circle: a/ > b/ > c/ > a/")

plant(window-circle "shell/S.h|widgets/W.h" "widgets/W.h|classwindow/C.h"
  "classwindow/C.h|shell/S.h" "model/M.h")
expect(window-circle "circle: classwindow/ > shell/ > widgets/ > classwindow/")

plant(circle-beyond-a-chain "a/A.h|b/B.h" "b/B.h|c/C.h" "c/C.h|d/D.h" "d/D.h|c/C.h")
expect(circle-beyond-a-chain "circle: c/ > d/ > c/")

plant(layers "reports/ui/P.h|reports/R.h" "reports/R.h|model/M.h" "model/M.h"
  "classwindow/C.h|reports/ui/P.h" "shell/S.h|widgets/W.h" "widgets/W.h|<QWidget>"
  "reports/ui/Q.h|<QWidget>" "app/A.cpp|shell/S.h" "tools/ui/T.cpp|widgets/W.h")
expect(layers "")

write(cast-in-layout studentreports/L.cpp "auto& doc = const_cast<CGDoc&>(*request.doc);")
expect(cast-in-layout "studentreports/L.cpp: a const_cast in a report layout")

write(cast-in-referral discipline/DisciplineReferral.cpp "auto& doc = const_cast<CGDoc&>(*request.doc);")
expect(cast-in-referral "discipline/DisciplineReferral.cpp: a const_cast in a report layout")

# A C-style cast drops const unseen by the compiler: to the class, a record or the program.
write(c-cast-of-class studentreports/L.cpp "auto& doc = (CGDoc&)*request.doc;")
expect(c-cast-of-class "studentreports/L.cpp: a C-style cast \\(CGDoc&\\)\\*request to a pointer or reference that is not const")
write(c-cast-of-category reports/R.cpp "CGBCategory* category = (CGBCategory *) subject.Category(1);")
expect(c-cast-of-category "reports/R.cpp: a C-style cast \\(CGBCategory \\*\\) subject")
write(c-cast-of-program attendance/A.cpp "AppState& program = ( AppState& )request.doc->Program();")
expect(c-cast-of-program "attendance/A.cpp: a C-style cast")
write(c-cast-of-records discipline/D.cpp "auto* records = (ClassRecords* const)request.doc;")
expect(c-cast-of-records "discipline/D.cpp: a C-style cast")

# and through another name for the class, an integer or the bits of a pointer.
write(c-cast-through-alias reports/R.cpp "using ClassDoc = CGDoc;\nauto& doc = ((ClassDoc&)*r.doc);")
expect(c-cast-through-alias "reports/R.cpp: a C-style cast \\(ClassDoc&\\)\\*r to a pointer or reference that is not const")
write(cast-through-integer studentreports/L.cpp
  "auto* doc = reinterpret_cast<CGDoc*>(reinterpret_cast<std::uintptr_t>(request.doc));")
expect(cast-through-integer "studentreports/L.cpp: a reinterpret_cast in a report layout")
write(cast-of-bits attendance/A.cpp "auto* doc = std::bit_cast<CGDoc*>(request.doc);")
expect(cast-of-bits "attendance/A.cpp: a bit_cast in a report layout")

write(c-casts-that-keep-const reports/R.cpp
  "const CGDoc& doc = (const CGDoc&)*request.doc;\nbool Reads(CGDoc&) const;\nvoid Fill(CGBCategory&) override;\nconst int n = (int)count;")
expect(c-casts-that-keep-const "")

write(cast-outside-layouts reports/ui/P.cpp "auto& doc = const_cast<CGDoc&>(*request.doc);")
write(cast-outside-layouts grading/G.cpp "auto& doc = (CGDoc&)*request.doc;")
write(cast-outside-layouts discipline/ui/R.cpp "auto& doc = const_cast<CGDoc&>(*request.doc);")
write(cast-outside-layouts grading/G.cpp "auto& doc = const_cast<CGDoc&>(*request.doc);")
expect(cast-outside-layouts "")

set(descriptor "const ReportKind& K::Kind()\n{\n    static const ReportKind kind {\n        .name = QStringLiteral(\"sample\"),\n    };\n}")
set(factory "ReportKind Make(const char* name);\nconst ReportKind& K::Other() { return OtherKind(\"other-sample\", 1); }")
write(kind-compared reports/K.cpp "${descriptor}")
write(kind-compared tools/V.cpp "if (name == QLatin1String(\"sample\"))")
expect(kind-compared "tools/V.cpp: names the report kind \"sample\" outside its descriptor \\(reports/K.cpp\\)")

write(kind-in-choices studentreports/K.cpp "${factory}")
write(kind-in-choices tools/V.cpp "const Choice kChoices[] = {{\"other-sample\", 2, Run}};")
expect(kind-in-choices "tools/V.cpp: names the report kind \"other-sample\"")

write(kind-found reports/K.cpp "${descriptor}")
write(kind-found net/N.cpp "const ReportKind* kind = ReportKinds::Find(QStringLiteral(\"sample\"));")
expect(kind-found "net/N.cpp: names the report kind \"sample\"")

write(kind-words-elsewhere reports/K.cpp "${descriptor}")
write(kind-words-elsewhere tools/V.cpp
  "const Option kOptions[] = {{\"sample\", \"  --sample N\"}};\nconst bool sample = paper == QLatin1String(\"sample\");")
expect(kind-words-elsewhere "")

# A core operation works on the subject its caller hands it: naming the subject in front or
# calculating it by the one-argument shorthand is refused in the core, and passes in the
# records that keep it, on the window side, in the tool's verbs and in a comment.
write(subject-in-front-read graphs/G.cpp "const CGBSubject* subject = doc.m_pCurrentSubject;")
expect(subject-in-front-read "graphs/G.cpp: names the subject in front")
write(subject-in-front-written setup/S.cpp "m_doc.m_pCurrentSubject = &subject;")
expect(subject-in-front-written "setup/S.cpp: names the subject in front")
write(subject-in-front-calculated grading/G.cpp "doc.CalculateGrades( invalidate );")
expect(subject-in-front-calculated "grading/G.cpp: calculates the subject in front")
# The spellings a text can see past a bare name: any one argument, the field after a string
# that holds a //, the reading the programs define.
write(subject-in-front-negated grading/G.cpp "doc.CalculateGrades(!stale);")
expect(subject-in-front-negated "grading/G.cpp: calculates the subject in front")
write(subject-in-front-member grading/G.cpp "doc.CalculateGrades(o.invalidate);")
expect(subject-in-front-member "grading/G.cpp: calculates the subject in front")
write(subject-in-front-after-url net/N.cpp "const char* url = \"http://x\"; CGBSubject* s = doc.m_pCurrentSubject;")
expect(subject-in-front-after-url "net/N.cpp: names the subject in front \\(m_pCurrentSubject\\)")
write(subject-in-front-by-reading graphs/G.cpp "const CGBSubject* subject = doc.SubjectInFront();")
expect(subject-in-front-by-reading "graphs/G.cpp: names the subject in front \\(SubjectInFront\\)")
write(subject-in-front-kept model/ClassRecords.h "CGBSubject* m_pCurrentSubject = nullptr;\nvoid CalculateGrades(bool invalidate);")
write(subject-in-front-kept document/CGDoc.cpp "CalculateGrades(false);")
write(subject-in-front-kept document/ClassFileSerializer.cpp "m_doc.m_pCurrentSubject = m_doc.m_subjects.front().get();")
write(subject-in-front-kept graphs/ui/V.cpp "ClassGraphs::Chart(doc, *doc.SubjectInFront());\ndoc.CalculateGrades(true);")
write(subject-in-front-kept tools/T.cpp "doc.ShowSubject(*doc.m_subjects[0]);\nCGBSubject* shown = doc.SubjectInFront();")
write(subject-in-front-kept grading/G.cpp "doc.CalculateGrades(&subject, true); // not the subject in front (m_pCurrentSubject)
const QChar quote('\"'); doc.CalculateGrades(nullptr, Fresh()); // nor this (m_pCurrentSubject)")
expect(subject-in-front-kept "")

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
