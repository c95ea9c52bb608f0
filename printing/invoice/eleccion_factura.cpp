#include "printing/invoice/eleccion_factura.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"

#include <QRegularExpression>

namespace morvel {

const std::vector<ReglaFactura>& reglas_factura() {
    using K = ClaseReglaFactura;
    static const std::vector<ReglaFactura> r = {
        {1, K::Rif, QStringLiteral("mayusculas"), {}},
        {2, K::Rif, QStringLiteral("domicilio_times"), {}},
        {3, K::Rif, QStringLiteral("domicilio_notas"), {}},
        {4, K::Rif, QStringLiteral("sencilla_arial"), {}},
        {5, K::Rif, QStringLiteral("domicilio_ajustes"), {}},
        {6, K::Rif, QStringLiteral("comentarios"), {}},
        {7, K::Rif, QStringLiteral("tasa_bcv"), {}},
        {8, K::Rif, QStringLiteral("cuentas_arial"), {}},
        {9, K::Rif, QStringLiteral("igtf_orden"), {}},
        {10, K::Rif, QStringLiteral("igtf_leyenda"), {}},
        {11, K::Rif, QStringLiteral("bs_usd"), {}},
        {12, K::Clinica, QStringLiteral("clinica"), {}},
        {13, K::Rif, QStringLiteral("pacientes"), {}},
        {14, K::Rif, QStringLiteral("original_notas"), {}},
        {15, K::Rif, QStringLiteral("percepcion_igtf"), QStringLiteral("unidades_recibi")},
        {16, K::Rif, QStringLiteral("zonas"), {}},
        {17, K::Rif, QStringLiteral("vendedor"), {}},
        {18, K::Rif, QStringLiteral("envio_cheque"), {}},
        {19, K::Cajas, QStringLiteral("cajas"), {}},
        {20, K::Siempre, QStringLiteral("estandar"), {}},
    };
    return r;
}

QString normalizar_rif_factura(const QString& rif) {
    QString s = rif.trimmed();
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char('.'));
    return s;
}

EleccionFactura elegir_factura(const DatosEleccionFactura& d) {
    const QString rif = normalizar_rif_factura(d.rif);
    const QString propia = d.palabra_instalacion.trimmed();
    for (const ReglaFactura& r : reglas_factura()) {
        bool vale = false;
        switch (r.clase) {
        case ClaseReglaFactura::Rif: {
            vale = !propia.isEmpty() && (propia == r.palabra || propia == r.palabra_notas);
            if (!vale && d.rifs && !rif.isEmpty())
                for (const QString& x : d.rifs(r.numero))
                    if (normalizar_rif_factura(x) == rif) vale = true;
            break;
        }
        case ClaseReglaFactura::Clinica: vale = d.clinica; break;
        case ClaseReglaFactura::Cajas: vale = d.cajas; break;
        case ClaseReglaFactura::Siempre: vale = true; break;
        }
        if (!vale) continue;
        EleccionFactura e{r.numero, r.palabra};
        if (!r.palabra_notas.isEmpty() && d.tipo_doc.startsWith(QLatin1Char('N')) && !d.nota_credito && !d.nota_debito)
            e.palabra = r.palabra_notas;
        return e;
    }
    return {};
}

QStringList rifs_regla_factura(int regla) {
    const QString s = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Factura"), QStringLiteral("Regla%1").arg(regla), QString())
                          .toString();
    return s.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts);
}

QString palabra_factura_instalacion() {
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Factura"), QStringLiteral("Diseno"), QString()).toString().trimmed();
}

DatosEleccionFactura datos_eleccion_factura(const QString& tipo_doc) {
    DatosEleccionFactura d;
    d.rif = empresa().empresa_rif;
    d.clinica = empresa().empresa_clinica != 0;
    d.cajas = leer_opcion_empresa(QStringLiteral("cajas"));
    d.tipo_doc = tipo_doc;
    if (tipo_doc.startsWith(QLatin1Char('N'))) {
        d.nota_credito = es_tipo_doc_nota_credito(tipo_doc);
        d.nota_debito = es_tipo_doc_nota_debito(tipo_doc);
    }
    d.palabra_instalacion = palabra_factura_instalacion();
    d.rifs = rifs_regla_factura;
    return d;
}

}  // namespace morvel
