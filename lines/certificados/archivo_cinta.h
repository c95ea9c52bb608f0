// The tape file of the certificates of origin handed to the authority: a header record naming the
// issuing company and the tape, one fixed-layout record per certificate, and a closing record with
// the count. Windows-1252 text, every record ending with CR LF.
#pragma once

#include <functional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace morvel {

// What one certificate record reads: the certificate, its model, its container and its colour code.
struct DatosRegistroCinta {
    QString id;
    // certificate
    int ano_mod = 0;
    int ano_fab = 0;
    QString serial_car, serial_mot, placa, nro_cert, fact_comp;
    QDate fecha_emision, fecha_comp;
    QString codigo_color;  // empty: the model has no such colour
    QString color_pri, tcombustible, rif_conc, asig_conc;
    int nro_cinta = 0;
    // model
    QString marca, cod_marca, modelo_txt, clase_txt, tipo_txt, uso_txt, combustible_txt;
    double peso = 0, carga = 0, diametro = 0;
    int ejes = 0, puestos = 0;
    // container
    QString rif, puerto_entrada, puerto_entrada_txt, dua, factura1, refeciv;
    QDate f_dua, fecha_emision_contenedor, f_convenio;
};

struct EmpresaCertificado {
    QString nombre, rif, refeciv;
    QDate ff_refeciv;
};

// The spaces that take a text of length `largo` up to `ancho`; none when it is that long or longer.
QString generarEspacios(qsizetype largo, qsizetype ancho);
// A date as QDate::toString gives it for "yyyyMMdd" (no separator, year first) or for
// "dd<sep>MM<sep>yyyy" (day first); empty for an invalid date. The batch writes several dates
// per certificate.
QString fecha_cinta(const QDate& d, char separador = 0);

QString registro_cabecera_cinta(const QString& cinta, const QDateTime& momento, const EmpresaCertificado& e);
QString registro_certificado_cinta(const DatosRegistroCinta& d, int correlativo);
QString registro_cierre_cinta(int cantidad);
// The file's path: the folder, a separator unless it is a drive root or ends with one, "TXTMotos",
// the date as ddMMMyy in the workstation's language, the time as hhmmss and ".txt".
QString nombre_archivo_cinta(const QString& carpeta, const QDateTime& momento);

// The issuing company (the last row returned); empty when there is none. Throws ErrorBD.
EmpresaCertificado empresa_certificado();

struct ResultadoCinta {
    bool correcto = false;
    QString error;
    QString ruta;
    int registros = 0;
};

// Writes the tape file into the file at ruta: the header record of the tape number cinta and the
// issuing company `empresa` at `momento`, the certificate records `registros` as they were listed
// (in that order), each numbered by its place in the file from 1, and the closing record with
// their count. A failure leaves its description in `error`.
ResultadoCinta generar_cinta(const QString& ruta, int cinta, const QStringList& registros, const EmpresaCertificado& empresa,
                             const QDateTime& momento);

// Gives the certificates ids the tape number cinta, in one transaction. Throws ErrorBD.
void asignar_cinta(int cinta, const QStringList& ids);

// The records' data of the certificates of a batch view: those with a container whose date (fecha_planilla) lies in
// the period, of a stored sale or made from scratch ("CC"), on no tape unless con_cinta; in the
// text order of their ids. Throws ErrorBD.
QList<DatosRegistroCinta> seleccion_cinta(const QDate& desde, const QDate& hasta, bool con_cinta);
// The same, each certificate handed on as it is read; a certificate without a value its record or
// sheet needs ends the read with the failure, the certificates before it handed on.
void seleccion_cinta(const QDate& desde, const QDate& hasta, bool con_cinta,
                     const std::function<void(const DatosRegistroCinta&)>& fila);
// How many certificates are on the tape. Throws ErrorBD.
int certificados_en_cinta(int cinta);

// A certificate on a tape, as the serial release finds it.
struct SerialEnCinta {
    QString id, serial_car, modelo;
    int nro_cinta = 0;
    QDate fecha_planilla;
};

// The certificates on a tape whose body or engine serial contains texto (nothing for an empty
// text). Throws ErrorBD.
QList<SerialEnCinta> buscar_seriales(const QString& texto);
// Takes the certificates ids out of their tape (tape 0), all in one transaction. Returns how many
// were released. Throws ErrorBD.
int liberar_seriales(const QStringList& ids);

}  // namespace morvel
