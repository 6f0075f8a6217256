#pragma once

#include <string>

// The start and the end of the first student's report page in the tests' built classes
// ("Built Class", the test day March 05, 2024, no school, term or teacher), for byte-level
// page fixtures; `heading` is the student as the heading names them.
inline std::string StudentPageStart(const std::string& heading = "Pupil Student001")
{
    return "<HTML><BODY>\n"
           "\n"
           "<LEFT><NORMAL><FONT face=\"Arial, Helvetica, sans-serif\"SIZE = \"-1\">\n"
           "March 05, 2024<BR>\n"
           "Built Class    <BR>\n"
           "<BR>\n"
           "    <BR>\n"
           "<BR>Student Report:  " + heading + "<BR>\n";
}

inline std::string StudentPageEnd()
{
    return "</LEFT></NORMAL></FONT>\n"
           "\n"
           "</BODY></HTML>";
}
