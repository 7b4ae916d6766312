#pragma once

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace CultureHelper {

/// One section of a picture format such as "#,##0.0# kg" or "0.00E+0": digit places, at most one decimal point and
/// one exponent, and the literal text between them, which stays where it was written ("00-00" keeps its dash).
class NumberPicture {
public:
    /// Throws FormatError for a quote that never closes or a backslash at the end.
    explicit NumberPicture(const QString& section);

    /// The magnitude of the value, drawn into the picture; a section without digit places is its literal text alone.
    /// The sign is the caller's.
    [[nodiscard]] QString Draw(double magnitude) const;

private:
    enum class Place { Optional, Required };
    struct DecimalPoint {};
    struct Exponent {
        QChar letter;
        bool alwaysSigned = false;
        int minimumDigits = 1;
    };
    using Token = std::variant<Place, DecimalPoint, Exponent, QString>;

    void Read(const QString& section);
    void Add(Token token);
    [[nodiscard]] double Scaled(double magnitude) const;
    [[nodiscard]] QString WholeDigits(const QString& digits) const;
    [[nodiscard]] QString FractionDigits(const QString& digits) const;

    std::vector<Token> _tokens;
    int _wholePlaces = 0;
    int _requiredWholePlaces = 0; // from the first required place up to the decimal point
    int _fractionPlaces = 0;
    int _requiredFractionPlaces = 0; // up to the last required place after the decimal point
    int _percents = 0;
    int _perMilles = 0;
    int _thousandsDivisions = 0;
    bool _groups = false;
    bool _hasPoint = false;
    std::optional<Exponent> _exponent;
};

} // namespace CultureHelper
