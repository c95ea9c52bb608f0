#include "lines/clinica/cirugias.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QRegularExpression>
#include <QSet>

namespace morvel {

namespace {

const QString kSeleccion = QStringLiteral(
    "SELECT c.*, m.med_des, cl.razonsocial AS cli_des, p.nombre AS pro_des FROM cirugia c "
    "INNER JOIN clientes cl ON cl.tipo = c.cir_tipo AND cl.codigo = c.cir_cli "
    "INNER JOIN medico m ON m.med_id = c.cir_med "
    "INNER JOIN proveedor p ON p.codprov = c.cir_prov ");

QString hora_texto(const QTime& t) { return t.toString(QStringLiteral("HH:mm")); }

Cirugia leer(const Recordset& rs)
{
    Cirugia c;
    c.id = rs.entero(QStringLiteral("cir_id"));
    c.fecha = rs.nulo(QStringLiteral("cir_fecha")) ? QDate() : rs.fecha(QStringLiteral("cir_fecha"));
    c.hora = leer_hora_cirugia(rs.texto(QStringLiteral("cir_hora")).right(8).trimmed());
    c.tipo = rs.texto(QStringLiteral("cir_tipo"));
    c.cliente = rs.texto(QStringLiteral("cir_cli"));
    c.descripcion = rs.texto(QStringLiteral("cir_des"));
    c.lugar = rs.texto(QStringLiteral("cir_lugar"));
    c.instrumentista = rs.texto(QStringLiteral("cir_ins"));
    c.medico = rs.entero(QStringLiteral("cir_med"));
    c.proveedor = rs.texto(QStringLiteral("cir_prov"));
    c.presupuesto_tipo = rs.texto(QStringLiteral("cir_td"));
    c.presupuesto_numero = rs.entero(QStringLiteral("cir_doc"));
    c.observacion = rs.texto(QStringLiteral("cir_obser"));
    c.status = rs.texto(QStringLiteral("cir_status"));
    if (!rs.nulo(QStringLiteral("cir_hora2")))
        c.hora_realizada = leer_hora_cirugia(rs.texto(QStringLiteral("cir_hora2")).right(8).trimmed());
    c.paciente_nombre = rs.texto(QStringLiteral("cli_des"));
    c.medico_nombre = rs.texto(QStringLiteral("med_des"));
    c.proveedor_nombre = rs.texto(QStringLiteral("pro_des"));
    return c;
}

std::vector<LineaCirugia> lineas(const QString& tabla, const QString& tipo, int numero)
{
    std::vector<LineaCirugia> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codart, desc_art, cantidad, precio, porc_iva FROM ") + tabla +
                 QStringLiteral(" WHERE tipo_doc = ? AND numero = ?"),
             {tipo, numero});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("codart")), rs.texto(QStringLiteral("desc_art")), rs.doble(QStringLiteral("cantidad")),
                     rs.doble(QStringLiteral("precio")), rs.doble(QStringLiteral("porc_iva"))});
    return r;
}

}  // namespace

QStringList estados_cirugia()
{
    return {QStringLiteral("PENDIENTE"), QStringLiteral("PROGRAMADA"), QStringLiteral("RE-PROGRAMADA"), QStringLiteral("REALIZADA"),
            QStringLiteral("ANULADO")};
}

QTime leer_hora_cirugia(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2}):(\\d{2})(:(\\d{2}))?$"));
    const auto m = forma.match(texto.trimmed());
    if (!m.hasMatch())
        return {};
    return QTime(m.captured(1).toInt(), m.captured(2).toInt());
}

std::optional<Cirugia> cargar_cirugia(int id)
{
    Recordset rs;
    rs.abrir(kSeleccion + QStringLiteral("WHERE c.cir_id = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    return leer(rs);
}

QString validar_cirugia(const Cirugia& c, const QString& medico_texto, const QString& presupuesto_texto)
{
    static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
    if (c.cliente.trimmed().isEmpty())
        return QStringLiteral("Debe especificar un paciente");
    if (c.descripcion.isEmpty())
        return QStringLiteral("Debe especificar una cirugía");
    if (c.lugar.isEmpty())
        return QStringLiteral("Debe especificar un lugar");
    if (!digitos.match(medico_texto.trimmed()).hasMatch())
        return QStringLiteral("Debe especificar un médico");
    if (!digitos.match(c.proveedor.trimmed()).hasMatch())
        return QStringLiteral("Debe especificar una casa comercial");
    if (c.status.isEmpty())
        return QStringLiteral("Debe especificar un status de la cirugia");
    // The quote's type and number are mandatory columns: a surgery without one is refused.
    if (presupuesto_texto.trimmed().size() < 4 || !digitos.match(presupuesto_texto.mid(2).trimmed()).hasMatch())
        return QStringLiteral("Debe especificar el presupuesto de la cirugía");
    return {};
}

void guardar_cirugia(const Cirugia& c)
{
    const QVariant fecha = c.fecha.isValid() ? QVariant(c.fecha) : QVariant();
    if (c.id != 0) {
        conexion().ejecutar(QStringLiteral("UPDATE cirugia SET cir_fecha = ?, cir_hora = ?, cir_tipo = ?, cir_cli = ?, cir_des = ?, "
                                           "cir_status = ?, cir_lugar = ?, cir_ins = ?, cir_med = ?, cir_prov = ?, cir_td = ?, "
                                           "cir_doc = ?, cir_obser = ? WHERE cir_id = ?"),
                            {fecha, hora_texto(c.hora), texto_columna(c.tipo), texto_columna(c.cliente), texto_columna(c.descripcion), texto_columna(c.status), texto_columna(c.lugar), texto_columna(c.instrumentista),
                             c.medico, texto_columna(c.proveedor), texto_columna(c.presupuesto_tipo), c.presupuesto_numero, texto_columna(c.observacion), c.id});
        return;
    }
    conexion().ejecutar(QStringLiteral("INSERT INTO cirugia (cir_fecha, cir_hora, cir_tipo, cir_cli, cir_des, cir_lugar, cir_ins, "
                                       "cir_med, cir_prov, cir_td, cir_doc, cir_obser, cir_status) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {fecha, hora_texto(c.hora), texto_columna(c.tipo), texto_columna(c.cliente), texto_columna(c.descripcion), texto_columna(c.lugar), texto_columna(c.instrumentista), c.medico,
                         texto_columna(c.proveedor), texto_columna(c.presupuesto_tipo), c.presupuesto_numero, texto_columna(c.observacion), texto_columna(c.status)});
}

bool cirugia_modificable(const QString& status)
{
    return status == QLatin1String("PENDIENTE") || status == QLatin1String("RE-PROGRAMADA");
}

void anular_cirugia(int id)
{
    conexion().ejecutar(QStringLiteral("UPDATE cirugia SET cir_status = 'ANULADO' WHERE cir_id = ?"), {id});
}

void eliminar_cirugia(int id) { conexion().ejecutar(QStringLiteral("DELETE FROM cirugia WHERE cir_id = ?"), {id}); }

void procesar_cirugia(int id, const QTime& hora)
{
    conexion().ejecutar(QStringLiteral("UPDATE cirugia SET cir_status = 'REALIZADA', cir_hora2 = ? WHERE cir_id = ?"),
                        {hora_texto(hora), id});
}

std::vector<Cirugia> seleccion_cirugias(const FiltroCirugias& f, bool ordenar_por_fecha)
{
    QString sql = kSeleccion;
    QVariantList v;
    const QString s = f.status;
    if (s.isEmpty() || s == QLatin1String("(Seleccione)")) {
        sql += QStringLiteral("WHERE (c.cir_status IN ('PENDIENTE', 'RE-PROGRAMADA') OR (c.cir_fecha >= ? AND c.cir_fecha <= ?))");
        v << f.desde << f.hasta;
    } else if (cirugia_modificable(s)) {
        sql += QStringLiteral("WHERE c.cir_status = ?");
        v << s;
    } else {
        sql += QStringLiteral("WHERE c.cir_status = ? AND c.cir_fecha >= ? AND c.cir_fecha <= ?");
        v << s << f.desde << f.hasta;
    }
    if (ordenar_por_fecha)
        sql += QStringLiteral(" ORDER BY c.cir_fecha");
    std::vector<Cirugia> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente())
        r.push_back(leer(rs));
    return r;
}

FacturaPresupuesto buscar_factura_presupuesto(const QString& tipo, int numero)
{
    FacturaPresupuesto r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_doc, numero, total FROM encventa WHERE tipo_doca = ? AND numeroa = ? AND tipo_doc <> ? "
                            "AND numero <> ? AND (status IS NULL OR status <> 'ANULADO')"),
             {tipo, numero, tipo, numero});
    if (!rs.eof()) {
        r.documento = rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero"));
        r.total = rs.doble(QStringLiteral("total"));
    }
    return r;
}

QString buscar_factura(const QString& tipo, const QString& numero)
{
    const QString mascara = empresa().formato_numero;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_doc, numero, total FROM encventa WHERE tipo_doca = ? AND numeroa = ? AND tipo_doc <> ? "
                            "AND numero <> ?"),
             {tipo, a_entero(numero), tipo, a_entero(numero)});
    if (rs.eof())
        return QStringLiteral("N/A \r\n") + formatear_numero(0, mascara);
    return rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")) + QStringLiteral(" \r\n") +
           formatear_numero(rs.doble(QStringLiteral("total")), mascara);
}

std::vector<LineaCirugia> renglones_presupuesto(const QString& tipo, int numero)
{
    return lineas(QStringLiteral("renventa"), tipo, numero);
}

std::vector<LineaCirugia> materiales_cirugia(const QString& tipo, int numero)
{
    return lineas(QStringLiteral("ren_cir"), tipo, numero);
}

void llenar_cronograma(Hoja& hoja, const FiltroCirugias& f)
{
    const std::vector<Cirugia> lista = seleccion_cirugias(f, true);
    dimensionar_hoja_reporte(hoja, 0, 0);
    dimensionar_hoja_reporte(hoja, 6, 14);
    const QStringList titulos{QStringLiteral("Presupuesto"), QStringLiteral("Fecha"),         QStringLiteral("Día"),
                              QStringLiteral("Hora"),        QStringLiteral("Status"),        QStringLiteral("Paciente"),
                              QStringLiteral("Cirugía"),     QStringLiteral("Lugar"),         QStringLiteral("Hora"),
                              QStringLiteral("Anestesiologo"), QStringLiteral("Doctor"),      QStringLiteral("Casa Comercial"),
                              QStringLiteral("Factura"),     QStringLiteral("Observación")};
    const double anchos[] = {10, 9.83, 11.5, 6.87, 12.25, 14, 15, 14.58, 7, 14.83, 13.58, 14.08, 11.33, 16.37};
    for (int col = 1; col <= 14; ++col) {
        hoja.set_ancho_columna(col, anchos[col - 1]);
        hoja.escribir_texto(col, 6, titulos[col - 1]);
        hoja.modificar_estilo(col, 6, [](EstiloCelda& e) {
            e.color_fondo = QColor(192, 192, 192);
            e.negrita = true;
        });
    }
    preparar_encabezado_reporte(hoja,
                                QStringLiteral("Cronograma de Cirugías Desde el ") + f.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" Al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                14, false, 0, 0, 0, 0, false, 2);
    const QSet<int> largas{6, 7, 8, 10, 11, 12, 14};
    for (const Cirugia& c : lista) {
        agregar_fila_hoja(hoja);
        const int fila = hoja.filas();
        const QString fecha = c.fecha.isValid() ? c.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("N/T");
        const QString dia = c.fecha.isValid() ? nombre_dia_semana(c.fecha.dayOfWeek() % 7 + 1) : fecha;
        const QStringList valores{c.presupuesto_tipo + QLatin1Char(' ') + QString::number(c.presupuesto_numero),
                                  fecha,
                                  dia,
                                  hora_texto(c.hora),
                                  c.status,
                                  c.paciente_nombre,
                                  c.descripcion,
                                  c.lugar,
                                  hora_texto(c.hora_realizada.isValid() ? c.hora_realizada : c.hora),
                                  c.instrumentista,
                                  c.medico_nombre,
                                  c.proveedor_nombre,
                                  buscar_factura(c.presupuesto_tipo, QString::number(c.presupuesto_numero)),
                                  c.observacion};
        for (int col = 1; col <= 14; ++col) {
            if (largas.contains(col))
                hoja.modificar_estilo(col, fila, [](EstiloCelda& e) { e.ajustar = true; });
            hoja.escribir_texto(col, fila, valores[col - 1].left(largas.contains(col) ? 2000 : -1));
        }
        hoja.set_alto_fila(fila, hoja.alto_necesario_fila(fila) + 5);
    }
    agregar_fila_hoja(hoja);
    bloquear_hoja_reporte(hoja);
}

}  // namespace morvel
