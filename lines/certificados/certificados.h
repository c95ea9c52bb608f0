// Certificates of origin of the motorbikes sold: the row of `certificado` as the forms hold it,
// its creation for a sales document, reading, saving and deleting it, and the guard that keeps a
// certificate handed over in a tape from changing in the company variant.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace morvel {

enum class TipoColumnaCertificado { Texto, Entero, Doble, Fecha };

struct ColumnaCertificado {
    const char* nombre;
    TipoColumnaCertificado tipo;
};

// The 71 columns of a certificate in the order the forms hold them.
const QList<ColumnaCertificado>& columnas_certificado();

// One certificate: a value per column (text, whole number, double or date; a date may be null).
struct Certificado {
    QVariantMap valores;

    QString texto(const char* columna) const { return valores.value(QLatin1String(columna)).toString(); }
    int entero(const char* columna) const { return valores.value(QLatin1String(columna)).toInt(); }
    double doble(const char* columna) const { return valores.value(QLatin1String(columna)).toDouble(); }
    QDate fecha(const char* columna) const { return valores.value(QLatin1String(columna)).toDate(); }
    void fijar(const char* columna, const QVariant& v) { valores.insert(QLatin1String(columna), v); }
};

// The company variant refuses to change a certificate in a tape and asks for container and model;
// the dealer variant does neither.
enum class VarianteCertificado { Empresa, Concesionario };

// The buyer handed over with a new certificate (the client of the sale, or nobody).
struct CompradorCertificado {
    QString tipo;       // the client's type letter
    QString codigo;
    QString nombre;
    QString direccion;
};

// Inserts the creation row of a certificate of the document tipo/numero and returns its id
// (empty when the server gave no id). Throws ErrorBD.
QString crear_certificado(const QString& tipo, qlonglong numero, const CompradorCertificado& comprador);

// The id of the first certificate of a document, created when the document has none.
QString certificado_de_documento(const QString& tipo, qlonglong numero, const CompradorCertificado& comprador);

// The ids of the certificates of a document but `excepto`.
QStringList certificados_documento(const QString& tipo, qlonglong numero, const QString& excepto);

// A certificate as stored; nullopt when no row has that id. A date of the year 1900 is no date
// (as the forms show it) unless `fechas_guardadas`. Throws ErrorBD.
std::optional<Certificado> consultarCertificado(const QString& id, bool fechas_guardadas = false);
// Writes every value of the certificate but its tape number into its row. Throws ErrorBD.
void registrarCertificado(const Certificado& c);
// Removes the certificate. Throws ErrorBD.
void eliminarCertificado(const QString& id);

// The warning that keeps a certificate of tape nro_cinta from being saved (or deleted); empty when
// the variant allows it.
QString aviso_cinta_certificado(VarianteCertificado v, int nro_cinta, bool eliminar);
// Why the certificate cannot be saved in the variant (tape, container, model); empty when it can.
QString validar_certificado(VarianteCertificado v, const Certificado& c);

// Creates a certificate made from scratch: type "CC" and the next free number of that series, no
// client. Returns its id. Throws ErrorBD.
QString crear_certificado_cc();

// One row of the certificate list.
struct FilaCertificado {
    QString id, tipo_doc, nro_cert, rif, nombre, serial_niv;
    qlonglong nro_doc = 0;
    QDate emision;  // fecha_planilla
    int nro_cinta = 0;
};

// The certificates whose date (fecha_planilla) lies in the period, narrowed when texto is given to
// those whose buyer's or dealer's name or RIF contains it; the rif and name shown are the buyer's,
// or the dealer's when the buyer has none, each row handed to `cada` as it is read (a failure leaves
// those handed before). Throws ErrorBD.
void consultarCertificados(const QDate& desde, const QDate& hasta, const QString& texto,
                           const std::function<void(const FilaCertificado&)>& cada);

}  // namespace morvel
