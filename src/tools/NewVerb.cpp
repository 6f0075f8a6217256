// The verb that creates a class as the new-class wizard does, from a JSON form of what its
// pages would be answered.

#include "document/CGDoc.h"
#include "setup/ClassSetup.h"
#include "setup/FormPages.h"
#include "tools/ToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A number or a text as the page's box would hold it.
QString Typed(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isUndefined() || value.isNull() ? QString() : value.toVariant().toString();
}

bool Flag(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toBool();
}

ClassSetupForm::Subject SubjectFrom(const QJsonObject& object)
{
    ClassSetupForm::Subject subject;
    subject.row.name = Typed(object, "name");
    subject.row.weighted = Flag(object, "weighted");
    const QJsonArray categories = object.value(QLatin1String("categories")).toArray();
    subject.row.categories = QString::number(categories.size());
    for (const QJsonValue& value : categories) {
        const QJsonObject category = value.toObject();
        subject.categories.push_back({Typed(category, "name"), Typed(category, "assignments"),
            Typed(category, "weight"), Flag(category, "dontCount")});
    }
    return subject;
}

ClassSetupForm FormFrom(const QJsonObject& object)
{
    ClassSetupForm form;
    form.standardsBased = Flag(object, "standardsBased");
    form.data = {Typed(object, "class"), Typed(object, "term"), Typed(object, "phone"), Typed(object, "email"),
        Typed(object, "students"), QString()};
    const QJsonArray subjects = object.value(QLatin1String("subjects")).toArray();
    form.data.subjects = QString::number(subjects.size());
    for (const QJsonValue& subject : subjects)
        form.subjects.push_back(SubjectFrom(subject.toObject()));
    if (object.contains(QLatin1String("scale"))) {
        std::vector<ScaleEntryText> scale;
        for (const QJsonValue& value : object.value(QLatin1String("scale")).toArray())
            scale.push_back({Typed(value.toObject(), "letter"), Typed(value.toObject(), "minimum")});
        form.scale = scale;
    }
    form.saveScaleAsDefault = Flag(object, "saveScaleAsDefault");
    form.countMissingAsZero = Flag(object, "countMissingAsZero");
    return form;
}

int New(ToolRun& run)
{
    if (!run.Parse({}) || run.Positional().size() != 2)
        return run.Usage();
    QFile file(run.Positional()[0]);
    if (!file.open(QIODevice::ReadOnly))
        return run.Fail(file.fileName() + QStringLiteral(": ") + file.errorString());
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (!json.isObject())
        return run.Fail(file.fileName() + QStringLiteral(": not a JSON object: ") + error.errorString());
    CGDoc doc;
    FormPages pages(FormFrom(json.object()));
    const std::size_t shown = run.Prompt().Shown();
    if (!ClassSetup(doc, pages).Run(ClassSetup::FromStart)) {
        if (run.Prompt().Shown() > shown)
            return run.Stop();
        return run.Fail(QStringLiteral("the form does not answer the wizard's pages"));
    }
    doc.NewClassContents();
    return run.Save(doc, run.Positional()[1]);
}

const ToolVerbRegistration registration({QStringLiteral("new"), QStringLiteral("SETUP.json OUT.mkb"),
    QStringLiteral(
        "Creates a class as File > New's wizard does and saves it to OUT.mkb. SETUP.json answers the\n"
        "wizard's pages:\n"
        "  {\"standardsBased\": false,            grading system: traditional or standards-based\n"
        "   \"class\": \"Algebra\", \"term\": \"Fall\", \"phone\": \"555-0100\",   at most 30 characters each\n"
        "   \"email\": \"teacher@example.org\",    the teacher's e-mail: an @ followed later by a dot\n"
        "   \"students\": 25,                    1 to 1000 empty student rows\n"
        "   \"subjects\": [                      1 to 100 subjects, in order\n"
        "     {\"name\": \"Math\",                 at most 14 characters\n"
        "      \"weighted\": true,               weighted categories (traditional classes only)\n"
        "      \"categories\": [                 1 to 99 categories (standards in a standards-based class)\n"
        "        {\"name\": \"Tests\", \"assignments\": 5, \"weight\": 60, \"dontCount\": false}]}],\n"
        "   \"scale\": [{\"letter\": \"A\", \"minimum\": 90}, ...],  every grading-scale page; default: the\n"
        "                                     profile's default scale\n"
        "   \"saveScaleAsDefault\": false,       the scale becomes the default for future classes\n"
        "   \"countMissingAsZero\": false}       missing assignments count as zero (else excused)\n"
        "A category without a name is not created; assignments 1 to 99; the weights of a weighted\n"
        "subject must total 100. Where the wizard would refuse the form (a count out of range, an\n"
        "e-mail address to check, weights that do not total 100) the tool exits 3 with the wizard's\n"
        "message on stderr and writes nothing."),
    &New});

} // namespace
