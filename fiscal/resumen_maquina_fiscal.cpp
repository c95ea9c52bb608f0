#include "fiscal/resumen_maquina_fiscal.h"

#include "core/db/unidad_trabajo.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "sales/guardar_venta.h"

#include <utility>

namespace morvel {

namespace {

// Documents of the day: issued on or after the day and before the next one.
const QString kDelDia = QStringLiteral(" AND e.fecha_emision >= ? AND e.fecha_emision < ?");

}  // namespace

CargaMaquinaFiscal buscar_carga_maquina_fiscal(const QString& serie, const QDate& dia) {
    CargaMaquinaFiscal c;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT c.razonsocial, c.tipo, c.codigo, e.nro_fact_z, MIN(e.num_fact) AS ini, MAX(e.num_fact) AS fin, "
                                "SUM(e.texcenta) AS exento, SUM(e.tiva) AS iva, SUM(e.subtotal) AS base, SUM(e.total) AS total, "
                                "COUNT(*) AS docs, MAX(e.numero) - MIN(e.numero) + 1 AS rango FROM encventa e INNER JOIN clientes c "
                                "ON c.tipo = e.tipo AND c.codigo = e.codcli WHERE e.tipo_doc = ?") +
                     kDelDia + QStringLiteral(" GROUP BY c.razonsocial, c.tipo, c.codigo, e.nro_fact_z"),
                 {serie, dia, dia.addDays(1)});
        if (!rs.eof()) {
            c.hallada = true;
            c.inicial = a_entero_largo(rs.texto(QStringLiteral("ini")).trimmed());
            c.final_ = a_entero_largo(rs.texto(QStringLiteral("fin")).trimmed());
            c.exento = rs.doble(QStringLiteral("exento"));
            c.base = rs.doble(QStringLiteral("base"));
            c.iva = rs.doble(QStringLiteral("iva"));
            c.total = rs.doble(QStringLiteral("total"));
            c.documentos = rs.entero(QStringLiteral("docs"));
            c.rango_numeros = rs.entero_largo(QStringLiteral("rango"));
            c.cliente_tipo = rs.texto(QStringLiteral("tipo"));
            c.cliente_codigo = rs.texto(QStringLiteral("codigo"));
            c.razonsocial = rs.texto(QStringLiteral("razonsocial"));
            c.nro_z = rs.texto(QStringLiteral("nro_fact_z"));
        }
    }
    if (!c.hallada) c.propuesto = ultimo_numero_documento(serie, 3) + 1;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT DISTINCT a.descripcion, a.codigo FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                            "WHERE r.tipo_doc = ? AND r.fecha >= ? AND r.fecha < ? ORDER BY a.codigo"),
             {serie, dia, dia.addDays(1)});
    if (!rs.eof()) {
        c.articulo_codigo = rs.texto(QStringLiteral("codigo"));
        c.articulo_descripcion = rs.texto(QStringLiteral("descripcion"));
    }
    return c;
}

RepartoResumen repartir_resumen(const ResumenMaquinaFiscal& r) {
    RepartoResumen p;
    double partes = 1;
    if (r.secuencia) {
        for (qlonglong n = r.inicial; n <= r.final_; ++n) p.numeros.push_back(n);
        partes = double(p.numeros.size());
    } else if (r.final_ - r.inicial < 1) {
        p.numeros.push_back(r.inicial);
    } else {
        p.numeros = {r.inicial, r.final_};
        partes = 2;
    }
    if (p.numeros.empty()) return p;
    p.exento = redondear(r.exento / partes, 2);
    p.base = redondear(r.base / partes, 2);
    p.iva = redondear(r.iva / partes, 2);
    p.total = redondear(r.total / partes, 2);
    return p;
}

QString documentos_ajenos_resumen(const QString& serie, const QDate& dia) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.numero, e.numcontrol, e.tipo_doca, e.numeroa, "
                            "(SELECT COUNT(*) FROM ren_cxc x WHERE x.tipo_doc = e.tipo_doc AND x.numero = e.numero) AS cobros, "
                            "(SELECT COUNT(*) FROM enc_mov_inv m WHERE m.mi_tipo_doc = e.tipo_doc AND m.mi_nro_fv = e.numero) AS movs "
                            "FROM encventa e WHERE e.tipo_doc = ?") +
                 kDelDia + QStringLiteral(" ORDER BY e.numero"),
             {serie, dia, dia.addDays(1)});
    for (; !rs.eof(); rs.siguiente()) {
        const QString numero = rs.texto(QStringLiteral("numero"));
        QString motivo;
        if (rs.texto(QStringLiteral("tipo_doca")) != serie || rs.entero_largo(QStringLiteral("numeroa")) != rs.entero_largo(QStringLiteral("numcontrol")))
            motivo = QStringLiteral("no fue cargado desde el resumen de la máquina fiscal");
        else if (rs.entero(QStringLiteral("cobros")) > 0)
            motivo = QStringLiteral("tiene cobros");
        else if (rs.entero(QStringLiteral("movs")) > 0)
            motivo = QStringLiteral("tiene movimientos de inventario");
        else {
            QString n = numero;
            if (tiene_asiento_contable_documento(serie, n, 1, QString(), false, dia))
                motivo = QStringLiteral("está contabilizado");
        }
        if (!motivo.isEmpty())
            return QStringLiteral("El documento ") + serie + QLatin1Char(' ') + numero + QLatin1Char(' ') + motivo +
                   QStringLiteral(" y no puede ser reemplazado");
    }
    return QString();
}

int generar_documentos_resumen(const ResumenMaquinaFiscal& r, const std::function<void(qlonglong, qlonglong)>& progreso) {
    const RepartoResumen p = repartir_resumen(r);
    const QString direccion = direccion_cliente(r.cliente_tipo, r.cliente_codigo);
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        // The series' row first: numbered saves of other workstations wait for this one.
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_tipo = td_tipo WHERE td_tipo = ?"), {r.serie});
        c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = ? AND numero IN (SELECT numero FROM encventa e WHERE e.tipo_doc = ?") +
                       kDelDia + QStringLiteral(")"),
                   {r.serie, r.serie, r.dia, r.dia.addDays(1)});
        c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = ? AND fecha_emision >= ? AND fecha_emision < ?"),
                   {r.serie, r.dia, r.dia.addDays(1)});
        // The series is locked: the numbers follow its highest one, the IVA rate is the day's.
        const qlonglong ultimo = ultimo_numero_documento(r.serie, 1);
        const double piva = porcentaje_iva_vigente(QStringLiteral("A"), r.dia);
        std::vector<EncabezadoVenta> encabezados;
        std::vector<FilaRenventa> filas;
        encabezados.reserve(p.numeros.size());
        filas.reserve(2 * p.numeros.size());
        for (qlonglong maquina : p.numeros) {
            EncabezadoVenta e;
            e.tipo_doc = r.serie;
            e.numero = int(ultimo + 1 + qlonglong(encabezados.size()));
            if (progreso) progreso(maquina, e.numero);
            e.tipo = r.cliente_tipo;
            e.codcli = r.cliente_codigo;
            e.numcontrol = int(maquina);
            e.fecha_emision = r.dia;
            e.fecha_vence = r.dia;
            e.subtotal = p.base;
            e.total = p.total;
            e.tiva = p.iva;
            e.direccion = direccion;
            e.contado = true;
            e.texcenta = p.exento;
            e.piva = piva;
            e.tipo_doca = r.serie;
            e.numeroa = int(maquina);
            e.fecha_islr = r.dia;
            e.fecha_iva = r.dia;
            e.nro_fact_z = r.nro_z;
            e.nro_maquina = empresa().empresa_nro_maquina;
            e.numero_factura = int(maquina);
            e.sel_precio = 1;
            auto renglon = [&](const QString& letra, double precio, double porc) {
                FilaRenventa f;
                f.tipo_doc = r.serie;
                f.numero = e.numero;
                f.codart = r.articulo_codigo;
                f.desc_art = r.articulo_descripcion;
                f.tipo_iva = letra;
                f.cantidad = 1;
                f.precio = precio;
                f.porc_iva = porc;
                f.fecha = r.dia;
                f.es_nuevo = true;
                filas.push_back(std::move(f));
            };
            if (p.base > 0) renglon(QStringLiteral("A"), p.base, e.piva);
            if (p.exento > 0) renglon(QStringLiteral("E"), p.exento, 0);
            encabezados.push_back(std::move(e));
        }
        registrar_encabezados_venta(encabezados);
        agregar_renglones_venta(filas);
        const int escritos = int(encabezados.size());
        return escritos;
    });
}

}  // namespace morvel
