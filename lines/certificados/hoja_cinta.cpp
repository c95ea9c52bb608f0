#include "lines/certificados/hoja_cinta.h"

#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"

#include <charconv>
#include <cmath>

namespace morvel {

namespace {

const char* const kEncabezados[] = {
    "ITEMS", "MODELO", "AÑO MODELO", "SERIAL DE CARROCERIA", "SERIAL DE MOTOR", "PLACA", "COLOR", "PESO (TARA)",
    "TIPO CAPACIDAD", "CAPACIDAD DE CARGA", "NRO DE EJES", "DIAMETRO RUEDA", "CLASE", "TIPO", "USO", "FECHA CERTIFICADO",
    "RIF EMPRESA IMPORTADORA", "PUERTO DE  ENTRADA", "DUA", "FECHA DUA", "NRO FACTURA DE ADQUSICION",
    "FECHA FACT DE ADQUISICION", "NRO DE CERTIFICADO", "AÑO FABRICACION", "NRO FACTURA DE VENTA", "FECHA FACTURA DE VENTA",
    "PUESTOS DEL VEHICULO", "TIPO DE COMBUSTIBLE", "RIF CONCESIONARIO", "NOMBRE CONCESIONARIO", "FACTURA", "FECHA", "TXT"};

QString guiones(const QDate& d) { return fecha_cinta(d, '-'); }
QString barras(const QDate& d) { return fecha_cinta(d, '/'); }
// QString::number(v, 'g', 15); a whole number below 10^15 (a weight, a load, a rim) is its digits,
// written without the general conversion.
QString numero(double v)
{
    if (v != 0 && std::abs(v) < 1e15 && std::trunc(v) == v) {
        char cifras[24];
        const std::to_chars_result r = std::to_chars(cifras, cifras + sizeof cifras, static_cast<qlonglong>(v));
        return QString::fromLatin1(cifras, r.ptr - cifras);
    }
    return QString::number(v, 'g', 15);
}

}  // namespace

void preparar_hoja_cinta(Hoja& hoja, const EmpresaCertificado& empresa)
{
    hoja.set_columnas(33);
    const QString etiquetas[] = {QStringLiteral("EMPRESA"),           QStringLiteral("RIF DE LA EMPRESA"),
                                 QStringLiteral("REFECIV"),           QStringLiteral("FECHA FIN REFECIV"),
                                 QStringLiteral("CODIGO DE EMPRESA"), QStringLiteral("MARCA "),
                                 QStringLiteral("CODIGO DE MARCA")};
    for (int i = 0; i < 7; ++i)
        hoja.escribir_texto(1, i + 1, etiquetas[i]);
    hoja.escribir_texto(3, 1, empresa.nombre);
    hoja.escribir_texto(3, 2, empresa.rif);
    hoja.escribir_texto(3, 3, empresa.refeciv);
    hoja.escribir_texto(3, 4, barras(empresa.ff_refeciv));
    hoja.escribir_texto(3, 5, QStringLiteral("UN"));
    hoja.borrar(3, 6);
    hoja.escribir_texto(3, 7, QStringLiteral("ZN"));
    for (int c = 0; c < 33; ++c)
        hoja.escribir_texto(c + 1, 9, QString::fromUtf8(kEncabezados[c]));
    hoja.set_filas(9);
}

void agregar_fila_certificado(Hoja& hoja, const DatosRegistroCinta& d, int correlativo)
{
    agregar_fila_hoja(hoja);
    const int f = hoja.filas();
    // The brand of the batch is the one of its first certificate's model.
    if (f == kPrimeraFilaHojaCinta)
        hoja.escribir_texto(3, 6, d.marca);
    const QString emision = guiones(d.fecha_emision);
    const QString valores[] = {QString::number(correlativo),
                               d.modelo_txt,
                               QString::number(d.ano_mod),
                               d.serial_car,
                               d.serial_mot,
                               d.placa,
                               d.color_pri,
                               numero(d.peso),
                               QStringLiteral("KG"),
                               numero(d.carga),
                               QString::number(d.ejes),
                               numero(d.diametro),
                               d.clase_txt,
                               d.tipo_txt,
                               d.uso_txt,
                               emision,
                               d.rif,
                               d.puerto_entrada,
                               d.dua,
                               barras(d.f_dua),
                               d.factura1,
                               emision,
                               d.nro_cert,
                               QString::number(d.ano_fab),
                               d.fact_comp,
                               guiones(d.fecha_comp),
                               QString::number(d.puestos),
                               d.tcombustible,
                               d.rif_conc,
                               d.asig_conc,
                               d.fact_comp,
                               barras(d.fecha_comp),
                               QString::number(d.nro_cinta)};
    for (int c = 0; c < 33; ++c)
        hoja.escribir_texto(c + 1, f, valores[c]);
}

}  // namespace morvel
