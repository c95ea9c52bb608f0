#include "reports/ventas/listado_clientes.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "reports/hoja_tabla.h"

#include <QColor>

#include <vector>

namespace morvel {

QString ult_doc(Conexion& c, const QDate& dia, const QString& cliente) {
    if (!dia.isValid()) return {};
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT tipo_doc, numero FROM encventa WHERE tipo = ? AND codcli = ? AND fecha_emision >= ? AND fecha_emision < ? "
                            "ORDER BY fecha_emision DESC, numero DESC"),
             {cliente.left(1), cliente.mid(2), dia, dia.addDays(1)});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero"));
}

namespace {

struct Consulta {
    QString sql;
    QVariantList valores;
};

// The client rows: the filters, the seller of the record or of the documents, the last sale.
Consulta consulta_clientes(Conexion& c, const FiltrosListadoClientes& f) {
    Consulta q;
    const QString vend = f.ficha ? QStringLiteral("c.id_trab") : QStringLiteral("e.vendedor");
    q.sql = QStringLiteral("SELECT DISTINCT c.tipo, c.codigo, c.razonsocial, c.direccion, c.tel1, c.tel2, c.email, c.cod_zona, %1 AS vend, "
                           "w.nombre AS wnom, w.apellido AS wape, k.cla_des, "
                           "(SELECT MAX(v.fecha_emision) FROM encventa v INNER JOIN tipo_doc t ON t.td_tipo = v.tipo_doc "
                           "WHERE v.tipo = c.tipo AND v.codcli = c.codigo%2) AS ult_fecha FROM clientes c ")
                .arg(vend, f.tipo_doc.isEmpty() ? QString() : QStringLiteral(" AND v.tipo_doc = ?"));
    if (!f.tipo_doc.isEmpty()) q.valores << f.tipo_doc;
    if (!f.ficha) q.sql += QStringLiteral("INNER JOIN encventa e ON e.tipo = c.tipo AND e.codcli = c.codigo ");
    q.sql += QStringLiteral("LEFT JOIN trabajador w ON w.id_trabajador = %1 LEFT JOIN clasificacion k ON k.cla_id = c.cla_id WHERE 1 = 1").arg(vend);
    auto igual = [&](const QString& col, int v) {
        if (v > 0) {
            q.sql += QStringLiteral(" AND ") + col + QStringLiteral(" = ?");
            q.valores << v;
        }
    };
    igual(QStringLiteral("c.cod_edo"), f.estado);
    igual(QStringLiteral("c.cod_ciu"), f.ciudad);
    igual(QStringLiteral("c.cod_zona"), f.zona);
    igual(QStringLiteral("c.cod_div"), f.division);
    igual(vend, f.vendedor);
    if (f.anio > 0) {
        q.sql += QStringLiteral(" AND c.fec_ncto >= ? AND c.fec_ncto < ?");
        q.valores << QDate(f.anio, 1, 1) << QDate(f.anio + 1, 1, 1);
    }
    igual(QStringLiteral("c.cla_id"), f.clasificacion);
    if (f.activos) q.sql += QStringLiteral(" AND COALESCE(c.inactivo, 0) = 0");
    (void)c;
    return q;
}

class Listado {
public:
    Listado(Conexion& c, Hoja& h, const FiltrosListadoClientes& f) : c_(c), h_(h), f_(f) {}

    void encabezado(const QString& etiqueta) {
        int fila = h_.filas();
        if (!etiqueta.isEmpty()) {
            escribir_etiqueta(h_, 1, fila, etiqueta);
            h_.unir(1, fila, 11, 1);
            ++fila;
            h_.set_filas(fila);
        }
        const bool zona = f_.grupo != GrupoClientes::Estado && f_.grupo != GrupoClientes::Ciudad;
        const char* t[] = {"Rif", "Razón Social", "Dirección", "Teléfono01", "Teléfono02", "Email", "Zona", mostrar_vendedor() ? "Vendedor" : "",
                           "Clasificación", "Ult. Venta", "Documento"};
        for (int col = 1; col <= 11; ++col) {
            h_.escribir_texto(col, fila, QString::fromUtf8(t[col - 1]));
            h_.modificar_estilo(col, fila, [](EstiloCelda& e) {
                e.negrita = true;
                e.color_fondo = QColor(227, 227, 227);  // the system colour "3-D light"
            });
        }
        h_.set_ancho_columna(7, zona ? 15 : 0);
        h_.set_ancho_columna(8, mostrar_vendedor() ? 15 : 0);
        h_.set_ancho_columna(9, 15);
        h_.set_ancho_columna(10, 15);
        h_.set_ancho_columna(11, 12);
        preparar_encabezado_reporte(h_, QStringLiteral("Listado de Clientes al ") + fecha_hoja(f_.hoy) + f_.descripcion, 1, false, 0, 0, 0, 0,
                                    false, 2);
    }

    bool mostrar_vendedor() const {
        return (f_.grupo == GrupoClientes::Ninguno || f_.grupo == GrupoClientes::Estado || f_.grupo == GrupoClientes::Ciudad) &&
               f_.vendedor == 0 && f_.zona == 0;
    }

    int filas(const QString& extra, const QVariantList& valores) {
        Consulta q = consulta_clientes(c_, f_);
        q.sql += extra + QStringLiteral(" ORDER BY c.tipo, c.codigo");
        q.valores += valores;
        Recordset rs;
        rs.abrir(c_, q.sql, q.valores);
        int n = 0;
        for (; !rs.eof(); rs.siguiente()) {
            const int fila = h_.filas() + 1;
            h_.set_filas(fila);
            const QString clave = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo"));
            const QDate ultima = rs.fecha(QStringLiteral("ult_fecha"));
            QString zona;
            const bool con_zona = f_.grupo == GrupoClientes::Vendedor || (f_.grupo == GrupoClientes::Ninguno && f_.zona == 0);
            if (con_zona) zona = buscar_descripcion_por_id(rs.entero(QStringLiteral("cod_zona")), QStringLiteral("zonas"));
            const QString documento = ult_doc(c_, ultima, clave);
            const QString textos[11] = {clave,
                                        rs.texto(QStringLiteral("razonsocial")).left(500),
                                        rs.texto(QStringLiteral("direccion")).left(500),
                                        rs.texto(QStringLiteral("tel1")),
                                        rs.texto(QStringLiteral("tel2")),
                                        rs.texto(QStringLiteral("email")),
                                        zona,
                                        mostrar_vendedor() ? (rs.texto(QStringLiteral("wnom")).trimmed() + QLatin1Char(' ') +
                                                              rs.texto(QStringLiteral("wape")).trimmed()).trimmed()
                                                           : QString(),
                                        rs.texto(QStringLiteral("cla_des")),
                                        fecha_hoja(ultima),
                                        documento};
            for (int col = 1; col <= 11; ++col) h_.escribir_texto(col, fila, textos[col - 1]);
            for (int col : {2, 3}) h_.modificar_estilo(col, fila, [](EstiloCelda& e) { e.ajustar = true; });
            h_.set_alto_fila(fila, h_.alto_necesario_fila(fila));
            ++n;
        }
        const int total = h_.filas() + 1;
        h_.set_filas(total);
        escribir_etiqueta(h_, 1, total, QStringLiteral("Total de Registros ") + QString::number(n));
        h_.unir(1, total, 3, 1);
        r_.registros += n;
        return n;
    }

    ResultadoListadoClientes generar() {
        dimensionar_hoja_reporte(h_, 0, 0);
        dimensionar_hoja_reporte(h_, 6, 11);
        if (f_.grupo == GrupoClientes::Ninguno) {
            encabezado(f_.vendedor > 0 ? f_.etiqueta_vendedor : QString());
            filas({}, {});
            h_.set_filas(h_.filas() + 1);
            return r_;
        }
        // the grouped listing keeps its heading in view
        h_.set_filas_fijas(5);
        // the groups: the sellers, or the zones (state and city groupings label a zone by its place)
        const bool por_vendedor = f_.grupo == GrupoClientes::Vendedor;
        const QString clave = por_vendedor ? (f_.ficha ? QStringLiteral("c.id_trab") : QStringLiteral("e.vendedor")) : QStringLiteral("c.cod_zona");
        Consulta g = consulta_clientes(c_, f_);
        std::vector<QVariant> grupos;
        {
            Recordset rs;
            rs.abrir(c_, QStringLiteral("SELECT DISTINCT grupo FROM (") +
                             QString(g.sql).replace(QStringLiteral("SELECT DISTINCT c.tipo,"), QStringLiteral("SELECT DISTINCT ") + clave + QStringLiteral(" AS grupo, c.tipo,")) +
                             QStringLiteral(") x ORDER BY grupo"),
                     g.valores);
            for (; !rs.eof(); rs.siguiente()) grupos.push_back(rs.campo(QStringLiteral("grupo")));
        }
        for (const QVariant& k : grupos) {
            QString etiqueta;
            if (k.isNull())
                etiqueta = por_vendedor ? QStringLiteral("**SIN VENDEDOR**") : QStringLiteral("**SIN ZONA**");
            else if (por_vendedor)
                etiqueta = describir_trabajador(k.toInt());
            else
                etiqueta = texto_zona(k.toInt(), quint8(int(f_.grupo)));
            encabezado(etiqueta);
            if (k.isNull())
                filas(QStringLiteral(" AND ") + clave + QStringLiteral(" IS NULL"), {});
            else
                filas(QStringLiteral(" AND ") + clave + QStringLiteral(" = ?"), {k});
            h_.set_filas(h_.filas() + 2);
        }
        return r_;
    }

private:
    Conexion& c_;
    Hoja& h_;
    const FiltrosListadoClientes& f_;
    ResultadoListadoClientes r_;
};

}  // namespace

ResultadoListadoClientes generar_listado_clientes(Conexion& c, Hoja& h, const FiltrosListadoClientes& f) {
    ResultadoListadoClientes r;
    try {
        r = Listado(c, h, f).generar();
    } catch (...) {
        bloquear_hoja_reporte(h);  // the rows written before the failure stay, locked
        throw;
    }
    bloquear_hoja_reporte(h);
    return r;
}

}  // namespace morvel
