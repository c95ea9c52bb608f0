#include "accounting/centros_costo.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/rutinas/signo_documento.h"
#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/lectura_importacion.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <limits>

namespace morvel {

namespace {

std::vector<ItemCodigo> leer_items(Conexion& c, const QString& sql, const QVariantList& v = {}) {
    std::vector<ItemCodigo> r;
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) r.push_back({a_entero(rs.campo(0)), a_texto(rs.campo(1))});
    return r;
}

const char* columna_tipo(int tipo) {
    switch (tipo) {
    case MateriaPrima: return "materia_prima";
    case ManoObra: return "mano_obra";
    case CargaFabril: return "carga_fabril";
    case GastosOperativos: return "gasto_op";
    default: return nullptr;
    }
}

// mano_obra, carga_fabril, materia_prima, gasto_op of one kind.
QVariantList banderas_tipo(int tipo) {
    return {tipo == ManoObra ? 1 : 0, tipo == CargaFabril ? 1 : 0, tipo == MateriaPrima ? 1 : 0, tipo == GastosOperativos ? 1 : 0};
}

const QString& tabla_presupuesto(const QString& tabla) {
    if (tabla == kPresupuestoTipo) return kPresupuestoTipo;
    if (tabla == kPresupuestoCentro) return kPresupuestoCentro;
    throw ErrorBD(QStringLiteral("Tabla de presupuesto desconocida: ") + tabla);
}

QDate fin_mes(int anio, int mes) { return QDate(anio, mes, 1).addMonths(1).addDays(-1); }

// What a purchase line executes of its cost centre: quantity × price with the line's VAT, less
// for a credit note; an annulled document executes nothing.
const QString kCompraEjecutada = cifra_con_signo_sql(QStringLiteral("r.cantidad * r.precio * (1 + r.porc_iva / 100)"), QStringLiteral("t.td_nc"));
const QString kCompraVigente = QStringLiteral("(e.status IS NULL OR e.status <> 'ANULADO')");

// The decimals the server hands a sum of what is executed at: the five of the journal's debit and
// credit; of kCompraEjecutada, the lines' five and the four its division by 100 adds.
int decimales_ejecutado(int modo) { return modo == Contable ? 5 : 9; }

// The one sum a statement gives of what is executed (0 when none), alike on both back ends.
double suma(Conexion& c, const QString& sql, const QVariantList& v, int modo) {
    Recordset rs;
    rs.abrir(c, sql, v);
    return rs.eof() ? 0.0 : suma_de_columna(c, rs.campo(0), decimales_ejecutado(modo));
}

double ejecutado(Conexion& c, const QDate& desde, const QDate& hasta, int centro, int modo) {
    if (modo == Contable)
        return suma(c,
                    QStringLiteral("SELECT SUM(r.das_debe - r.das_haber) FROM ren_asiento r INNER JOIN enc_asiento a "
                                   "ON r.das_id = a.as_id WHERE a.as_fecha >= ? AND a.as_fecha < ? AND r.das_id_cc = ? "
                                   "AND r.das_cc_asi IN (SELECT id_cta_contable FROM ctroc_ctac WHERE id_cc = ?)"),
                    {desde, hasta.addDays(1), centro, centro}, modo);
    return suma(c,
                QStringLiteral("SELECT SUM(%1) FROM rencompra r INNER JOIN enccompra e ON e.codprov = r.codprov AND "
                               "e.numero = r.numero AND e.tipo_doc = r.tipo_doc LEFT JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                               "WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ? AND r.id_cc = ? AND %2")
                    .arg(kCompraEjecutada, kCompraVigente),
                {desde, hasta.addDays(1), centro}, modo);
}

QColor color_3d() { return QColor(0xE3, 0xE3, 0xE3); }

// The report's changes of style, each worked out once per style (Hoja::modificar_estilo).
void negrita_centrada(Hoja& h, int col, int fila, const QString& texto, bool centrada = true) {
    h.escribir_texto(col, fila, texto);
    static const char etiqueta = 0;
    h.modificar_estilo(col, fila, &etiqueta, centrada ? 1 : 0, [centrada](EstiloCelda& e) {
        e.negrita = true;
        if (centrada) e.alineacion_h = AlineacionH::Centro;
    });
}
void formato_cifra(Hoja& h, int col, int fila) {
    static const char etiqueta = 0;
    h.modificar_estilo(col, fila, &etiqueta, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("#,##0.00"); });
}

void contorno(Hoja& h, int c1, int f1, int c2, int f2) {
    h.set_bordes(Rango{c1, f1, c2, f2}, EstiloBorde::Fino, false, color_3d());
}
void rejilla(Hoja& h, int c1, int f1, int c2, int f2) {
    h.set_bordes(Rango{c1, f1, c2, f2}, EstiloBorde::Fino, true, color_3d());
}

void agregar_encabezado_tipo(Hoja& h, int mes) {
    agregar_fila_hoja(h);
    int f = h.filas();
    const int ultima = mes == 0 ? 34 : 12;
    if (h.columnas() < ultima || mes != 0) h.set_columnas(ultima);
    if (mes == 0) {
        for (int k = 1; k <= 12; ++k) {
            const int col = 11 + 2 * (k - 1);
            h.unir(col, f, 2, 1);
            negrita_centrada(h, col, f, nombre_mes(k));
        }
    } else {
        h.unir(11, f, 2, 1);
        negrita_centrada(h, 11, f, nombre_mes(mes));
    }
    contorno(h, 11, f, ultima, f);
    agregar_fila_hoja(h);
    f = h.filas();
    h.unir(4, f, 2, 1);
    negrita_centrada(h, 4, f, QStringLiteral("PARTIDA PRESUPUESTARIA"), false);
    h.unir(6, f, 5, 1);
    negrita_centrada(h, 6, f, QStringLiteral("DENOMINACIÓN"), false);
    for (int col = 11; col <= ultima; col += 2) {
        negrita_centrada(h, col, f, QStringLiteral("EJECUTADO"));
        negrita_centrada(h, col + 1, f, QStringLiteral("SALDO"));
        h.set_ancho_columna(col, 12);
        h.set_ancho_columna(col + 1, 12);
    }
    rejilla(h, 4, f, ultima, f);
}

void agregar_fila_partida(Hoja& h, int mes, const QString& id, const QString& descripcion, const MontosPartida& m) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    const int ultima = h.columnas();
    h.escribir_texto(4, f, id);
    h.escribir_texto(6, f, descripcion);
    h.unir(9, f, 2, 1);
    h.escribir_numero(9, f, m.monto_partida);
    static const char cifra_partida = 0;
    h.modificar_estilo(9, f, &cifra_partida, 0, [](EstiloCelda& e) {
        e.negrita = true;
        e.formato = QStringLiteral("#,##0.00");
    });
    const int meses = mes == 0 ? 12 : 1;
    for (int k = 0; k < meses; ++k) {
        h.escribir_numero(11 + 2 * k, f, m.montos_ejecutados[size_t(k)]);
        h.escribir_numero(12 + 2 * k, f, m.monto_partida - m.saldos_ejecutados[size_t(k)]);
        formato_cifra(h, 11 + 2 * k, f);
        formato_cifra(h, 12 + 2 * k, f);
    }
    contorno(h, 4, f, ultima, f);
}

void agregar_titulo_tipo(Hoja& h, int primera, const QString& descripcion) {
    const int ultima = h.filas();
    if (ultima < primera) return;
    h.escribir_texto(1, primera, descripcion);
    h.modificar_estilo(1, primera, [](EstiloCelda& e) {
        e.alineacion_h = AlineacionH::Centro;
        e.alineacion_v = AlineacionV::Centro;
    });
    h.unir(1, primera, 3, ultima - primera + 1);
    contorno(h, 1, primera, 3, ultima);
}

void agregar_total_tipo(Hoja& h, int primera, const QString& descripcion) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    const int ultima = h.columnas();
    h.unir(1, f, 10, 1);
    h.escribir_texto(1, f, QStringLiteral("TOTAL ") + descripcion.toUpper());
    const QString desde = QString::number(primera) + u':', hasta = QString::number(f - 1) + u')';
    for (int col = 11; col <= ultima; ++col) {
        const QString l = letras_columna(col);
        h.escribir_formula(col, f, QStringLiteral("SUM(") + l + desde + l + hasta);
        formato_cifra(h, col, f);
    }
    static const char total = 0;
    for (int col = 1; col <= ultima; ++col)
        h.modificar_estilo(col, f, &total, 0, [](EstiloCelda& e) {
            e.negrita = true;
            e.alineacion_h = AlineacionH::Derecha;
        });
    rejilla(h, 11, f, ultima, f);
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
}

void agregar_movimientos_inventario(Conexion& c, Hoja& h, const OpcionesPresupuestoCentros& o, const QString& lista) {
    agregar_fila_hoja(h);
    const int cab = h.filas();
    const struct {
        int col;
        const char* texto;
    } titulos[] = {{1, "Producto"}, {5, "Fecha"}, {6, "Cantidad"}, {7, "Bs. Compra"}, {8, "Bs. Ajust."}, {9, "Ahorro"}};
    for (const auto& t : titulos) h.escribir_texto(t.col, cab, QString::fromUtf8(t.texto));
    h.modificar_estilo(Rango{1, cab, h.columnas(), cab}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = color_3d();
    });
    h.modificar_estilo(Rango{6, cab, 9, cab}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    int escritas = 0;
    if (o.mes > 0) {
        const QDate desde(o.anio, o.mes, 1);
        QStringList ids = lista.split(u',', Qt::SkipEmptyParts);
        QStringList marcas;
        QVariantList v{desde, desde.addMonths(1)};
        for (const QString& id : ids) {
            marcas << QStringLiteral("?");
            v << id.toInt();
        }
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT a.descripcion, e.mi_fecha, d.mid_cantidad, a.ult_costo, d.mid_precio FROM enc_mov_inv e "
                                "INNER JOIN det_mov_inv d ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND "
                                "e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN articulos a ON d.mid_cod_art = a.codigo "
                                "WHERE e.mi_tipo_mov = -1 AND e.mi_fecha >= ? AND e.mi_fecha < ? AND d.mid_cc IN (%1)")
                     .arg(marcas.join(u',')),
                 v);
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(h);
            const int f = h.filas();
            const double cant = rs.doble(QStringLiteral("mid_cantidad"));
            const double compra = rs.doble(QStringLiteral("ult_costo")) * cant;
            const double ajust = rs.doble(QStringLiteral("mid_precio")) * cant;
            escribir_celda_texto(h, 1, f, rs.texto(QStringLiteral("descripcion")), false, 8, false, false, false, false);
            escribir_celda_texto(h, 5, f, rs.fecha(QStringLiteral("mi_fecha")).toString(QStringLiteral("dd/MM/yyyy")), false, 8,
                                 false, false, false, false);
            escribir_celda_numero(h, 6, f, cant, false, 8, false, false);
            escribir_celda_numero(h, 7, f, compra, false, 8, false, false);
            escribir_celda_numero(h, 8, f, ajust, false, 8, false, false);
            escribir_celda_numero(h, 9, f, ajust - compra, false, 8, false, false);
            ++escritas;
        }
    }
    if (escritas == 0) h.set_filas(h.filas() - 1);
}

}  // namespace

std::vector<ItemCodigo> listar_tipos_centro_costo(Conexion& c) {
    return leer_items(c, QStringLiteral("SELECT tcc_id, descripcion FROM tipo_centro_costo"));
}

int guardar_tipo_centro_costo(Conexion& c, int id, const QString& descripcion) {
    if (id != 0) {
        c.ejecutar(QStringLiteral("UPDATE tipo_centro_costo SET descripcion = ? WHERE tcc_id = ?"), {descripcion, id});
        return id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO tipo_centro_costo (descripcion) VALUES (?)"), {descripcion});
    return int(c.ultimo_id());
}

void eliminar_tipo_centro_costo(Conexion& c, int id) {
    c.ejecutar(QStringLiteral("DELETE FROM tipo_centro_costo WHERE tcc_id = ?"), {id});
}

std::vector<ItemCodigo> listar_centros_costo(Conexion& c, int tipo) {
    return leer_items(c, QStringLiteral("SELECT cc_id, descripcion FROM centro_costo WHERE tcc_id = ?"), {tipo});
}

bool leer_centro_costo(Conexion& c, int id, QString& descripcion) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT descripcion FROM centro_costo WHERE cc_id = ?"), {id});
    if (rs.eof()) return false;
    descripcion = rs.texto(QStringLiteral("descripcion"));
    return true;
}

int guardar_centro_costo(Conexion& c, int codigo, const QString& descripcion, int tipo, bool* insertado) {
    if (insertado) *insertado = false;
    CodigoRequerido del_tipo = codigo_requerido(QStringLiteral("tipo de centro de costo"), false, QStringLiteral("tipo_centro_costo"),
                                                {QStringLiteral("tcc_id")}, {tipo});
    del_tipo.falta = QStringLiteral("Debe especificar una tipo de centro de costo");
    del_tipo.no_existe = QStringLiteral("El tipo de centro de costo no existe");
    del_tipo.cero_es_vacio = true;
    exigir_codigos(c, {del_tipo});
    bool renombrado = false;
    const int r = unidad_de_trabajo(c, [&] {
        int id = codigo;
        renombrado = id != 0 && c.ejecutar(QStringLiteral("UPDATE centro_costo SET descripcion = ? WHERE cc_id = ? AND tcc_id = ?"),
                                           {descripcion, id, tipo}) > 0;
        if (renombrado) return id;
        if (id == 0) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT MAX(cc_id) FROM centro_costo"));
            id = (rs.eof() ? 0 : a_entero(rs.campo(0))) + 1;
        }
        c.ejecutar(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (?, ?, ?)"), {id, descripcion, tipo});
        return id;
    });
    if (insertado) *insertado = !renombrado;
    return r;
}

void eliminar_centro_costo(Conexion& c, int id) {
    c.ejecutar(QStringLiteral("DELETE FROM centro_costo WHERE cc_id = ?"), {id});
}

QStringList nombres_tipos_cuenta_centro() {
    return {QStringLiteral("Materia Prima"), QStringLiteral("Mano de Obra"), QStringLiteral("Carga Fabril"),
            QStringLiteral("Gastos Operativos")};
}

std::vector<CuentaCentro> cuentas_centro_costo(Conexion& c, int centro, bool vinculadas, int tipo) {
    QString sub = QStringLiteral("SELECT id_cta_contable FROM ctroc_ctac WHERE id_cc = ?");
    if (const char* col = columna_tipo(tipo)) sub += QStringLiteral(" AND %1 = 1").arg(QLatin1String(col));
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT codigo, descripcion FROM plan_cuentas WHERE movimiento <> 0 AND codigo %1 IN (%2)")
                 .arg(vinculadas ? QString() : QStringLiteral("NOT"), sub),
             {centro});
    std::vector<CuentaCentro> r;
    for (; !rs.eof(); rs.siguiente()) {
        CuentaCentro k;
        k.codigo = rs.texto(QStringLiteral("codigo"));
        k.descripcion = rs.texto(QStringLiteral("descripcion"));
        r.push_back(k);
    }
    return r;
}

void vincular_cuentas_centro(Conexion& c, int centro, const QStringList& cuentas, int tipo) {
    unidad_de_trabajo(c, [&] {
        for (const QString& k : cuentas)
            c.ejecutar(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable, mano_obra, carga_fabril, materia_prima, "
                                      "gasto_op) VALUES (?, ?, ?, ?, ?, ?)"),
                       QVariantList{centro, k} + banderas_tipo(tipo));
    });
}

void desvincular_cuentas_centro(Conexion& c, int centro, const QStringList& cuentas) {
    unidad_de_trabajo(c, [&] {
        for (const QString& k : cuentas)
            c.ejecutar(QStringLiteral("DELETE FROM ctroc_ctac WHERE id_cc = ? AND id_cta_contable = ?"), {centro, k});
    });
}

void cambiar_tipo_cuentas_centro(Conexion& c, const QStringList& cuentas, int tipo) {
    unidad_de_trabajo(c, [&] {
        for (const QString& k : cuentas)
            c.ejecutar(QStringLiteral("UPDATE ctroc_ctac SET mano_obra = ?, carga_fabril = ?, materia_prima = ?, gasto_op = ? "
                                      "WHERE id_cta_contable = ?"),
                       banderas_tipo(tipo) << k);
    });
}

int importar_cuentas_centro(Conexion& c, int centro, const QString& ruta, bool con_titulo) {
    const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, con_titulo);
    // Every line is checked before the centre's links are replaced.
    const LimiteTexto lim = limite_columna(c, QStringLiteral("ctroc_ctac"), QStringLiteral("id_cta_contable"));
    // A link names an account of the chart (the schema's key): the codes as the database compares them.
    QSet<QString> plan;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo FROM plan_cuentas"));
        for (; !rs.eof(); rs.siguiente()) plan.insert(a_texto(rs.campo(0)).trimmed().toCaseFolded());
    }
    ClavesArchivo claves(QStringLiteral("Código"));
    std::vector<std::pair<QString, int>> cuentas;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            l.exigir_campos(3);
            const QString codigo = l.codigo(0, QStringLiteral("Código"), lim, false);
            claves.anotar(l, codigo);
            if (!plan.contains(codigo.trimmed().toCaseFolded()))
                l.rechazar(QStringLiteral("El campo Código \"%1\" no es una cuenta del plan de cuentas").arg(codigo));
            // exactly "0" is labour and "1" raw material; any other text is factory overhead
            const QString t = l.campo(2);
            cuentas.emplace_back(codigo, t == QLatin1String("0") ? ManoObra : t == QLatin1String("1") ? MateriaPrima : CargaFabril);
        }
    } catch (const ErrorLinea& e) {
        throw ErrorBD(e.texto());
    }
    // A file without data lines imports nothing: the centre keeps its links.
    if (cuentas.empty())
        return 0;
    // A link names its centre (the schema's key): a file with links needs a saved centre.
    QString descripcion;
    if (!leer_centro_costo(c, centro, descripcion))
        throw ErrorBD(QStringLiteral("El centro de costo no existe"));
    return unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM ctroc_ctac WHERE id_cc = ?"), {centro});
        for (const auto& [codigo, tipo] : cuentas)
            c.ejecutar(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable, mano_obra, carga_fabril, "
                                      "materia_prima, gasto_op) VALUES (?, ?, ?, ?, ?, ?)"),
                       QVariantList{centro, codigo} + banderas_tipo(tipo));
        return int(cuentas.size());
    });
}

std::vector<ItemCodigo> centros_con_cuentas(Conexion& c, int excluido) {
    return leer_items(c,
                      QStringLiteral("SELECT DISTINCT c.cc_id, c.descripcion FROM centro_costo c INNER JOIN ctroc_ctac k "
                                     "ON k.id_cc = c.cc_id WHERE c.cc_id <> ?"),
                      {excluido});
}

std::vector<CuentaCentro> vinculos_centro(Conexion& c, int centro) {
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT p.codigo, p.descripcion, k.mano_obra, k.carga_fabril, k.materia_prima, k.gasto_op "
                            "FROM ctroc_ctac k INNER JOIN plan_cuentas p ON k.id_cta_contable = p.codigo WHERE k.id_cc = ?"),
             {centro});
    std::vector<CuentaCentro> r;
    for (; !rs.eof(); rs.siguiente()) {
        CuentaCentro k;
        k.codigo = rs.texto(QStringLiteral("codigo"));
        k.descripcion = rs.texto(QStringLiteral("descripcion"));
        k.mano_obra = rs.entero(QStringLiteral("mano_obra"));
        k.carga_fabril = rs.entero(QStringLiteral("carga_fabril"));
        k.materia_prima = rs.entero(QStringLiteral("materia_prima"));
        k.gasto_op = rs.entero(QStringLiteral("gasto_op"));
        r.push_back(k);
    }
    return r;
}

int copiar_cuentas_centro(Conexion& c, int centro, const std::vector<CuentaCentro>& vinculos) {
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (const CuentaCentro& k : vinculos) {
            // A link the database refuses (the account linked already, gone from the chart, a
            // centre not saved) is passed over and the next one is tried.
            PuntoRetorno punto(c);
            try {
                c.ejecutar(QStringLiteral("INSERT INTO ctroc_ctac (id_cc, id_cta_contable, mano_obra, carga_fabril, materia_prima, "
                                          "gasto_op) VALUES (?, ?, ?, ?, ?, ?)"),
                           {centro, k.codigo, k.mano_obra, k.carga_fabril, k.materia_prima, k.gasto_op});
                punto.confirmar();
                ++n;
            } catch (const ErrorBD& e) {
                if (e.conexion_perdida() || e.conflicto()) throw;
            }
        }
        return n;
    });
}

int importar_centros_costo(Conexion& c, const QString& ruta, bool con_titulo) {
    const ArchivoImportacion archivo = exigir_archivo_importacion(ruta, con_titulo);
    // Every line is checked before the centres are replaced.
    const LimiteTexto lim = limite_columna(c, QStringLiteral("centro_costo"), QStringLiteral("descripcion"));
    QSet<qlonglong> tipos;
    for (const ItemCodigo& t : listar_tipos_centro_costo(c)) tipos.insert(t.id);
    ClavesArchivo claves(QStringLiteral("Código"));
    struct Centro {
        int id;
        QString descripcion;
        int tipo;
    };
    std::vector<Centro> centros;
    try {
        for (const LineaImportacion& l : archivo.lineas) {
            l.exigir_campos(3);
            const int id = int(l.entero(0, QStringLiteral("Código"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            // a code of 0 would take the next free code on a server (its key counts on by itself)
            if (id == 0) l.rechazar(QStringLiteral("El campo Código no puede ser 0"));
            claves.anotar(l, QString::number(id));
            const QString descripcion = l.texto(1, QStringLiteral("Descripción"), lim);
            const int tipo = int(l.entero(2, QStringLiteral("Cod. Clafisicación"), 1, std::numeric_limits<int>::max()));
            if (!tipos.contains(tipo))
                l.rechazar(QStringLiteral("El campo Cod. Clafisicación \"%1\" no es un tipo de centro de costo").arg(tipo));
            centros.push_back({id, descripcion, tipo});
        }
    } catch (const ErrorLinea& e) {
        throw ErrorBD(e.texto());
    }
    // A file without data lines imports nothing: every centre stays.
    if (centros.empty())
        return 0;
    return unidad_de_trabajo(c, [&] {
        // The links of a centre keep it: a table with links is not replaced (on both back ends alike).
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM ctroc_ctac"));
        if (!rs.eof() && a_entero(rs.campo(0)) > 0)
            throw ErrorBD(QStringLiteral("No se pueden reemplazar los centros de costo: hay centros con cuentas contables asignadas"));
        rs.cerrar();
        c.ejecutar(QStringLiteral("DELETE FROM centro_costo"));
        for (const Centro& k : centros)
            c.ejecutar(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (?, ?, ?)"),
                       {k.id, k.descripcion, k.tipo});
        return int(centros.size());
    });
}

QStringList periodos_presupuesto(Conexion& c, const QString& tabla) {
    const int actual = hoy().year();
    QStringList r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT DISTINCT YEAR(tpm_fec) FROM %1").arg(tabla_presupuesto(tabla)));
    for (; !rs.eof(); rs.siguiente()) {
        const int a = a_entero(rs.campo(0));
        if (a < actual) r << QString::number(a);
    }
    r << QString::number(actual);
    return r;
}

PresupuestoAnual leer_presupuesto(Conexion& c, const QString& tabla, int linea, int anio) {
    PresupuestoAnual p;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT tpm_fec, tpm_mon, tpm_tot FROM %1 WHERE tpm_par = ? AND tpm_fec >= ? AND tpm_fec <= ? "
                            "ORDER BY tpm_fec")
                 .arg(tabla_presupuesto(tabla)),
             {linea, QDate(anio, 1, 1), QDate(anio, 12, 31)});
    for (; !rs.eof(); rs.siguiente()) {
        const QDate f = rs.fecha(QStringLiteral("tpm_fec"));
        if (f.isValid()) p.montos[size_t(f.month() - 1)] = rs.doble(QStringLiteral("tpm_mon"));
        p.total = rs.doble(QStringLiteral("tpm_tot"));
    }
    return p;
}

void guardar_presupuesto(Conexion& c, const QString& tabla, int linea, int anio, const PresupuestoAnual& p) {
    const QString& t = tabla_presupuesto(tabla);
    unidad_de_trabajo(c, [&] {
        for (int m = 1; m <= 12; ++m) {
            const QDate fecha = fin_mes(anio, m);
            const double monto = p.montos[size_t(m - 1)];
            if (c.ejecutar(QStringLiteral("UPDATE %1 SET tpm_tot = ?, tpm_mon = ? WHERE tpm_fec = ? AND tpm_par = ?").arg(t),
                           {p.total, monto, fecha, linea}) == 0)
                c.ejecutar(QStringLiteral("INSERT INTO %1 (tpm_fec, tpm_par, tpm_mon, tpm_tot) VALUES (?, ?, ?, ?)").arg(t),
                           {fecha, linea, monto, p.total});
        }
    });
}

namespace {

// A budget row's figure: its month's amount when above zero, else its total.
double monto_de_fila(const QVariant& mon, const QVariant& tot) {
    const double m = a_doble(mon);
    return m > 0 ? m : a_doble(tot);
}

}  // namespace

double monto_mes_partida(Conexion& c, int anio, int mes, int centro) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT tpm_mon, tpm_tot FROM trab_ppto_mes WHERE tpm_fec = ? AND tpm_par = ?"),
             {fin_mes(anio, mes), centro});
    if (rs.eof()) return 0;
    return monto_de_fila(rs.campo(0), rs.campo(1));
}

double monto_mes_ejecutado(Conexion& c, int anio, int mes, int centro, int modo) {
    return ejecutado(c, QDate(anio, mes, 1), fin_mes(anio, mes), centro, modo);
}

double saldo_mes_ejecutado(Conexion& c, int anio, int mes, int centro, int modo) {
    return ejecutado(c, QDate(anio, 1, 1), fin_mes(anio, mes), centro, modo);
}

namespace {

// Executed amount of each month of the year up to `hasta`, per cost centre (every centre when
// `centro` is 0), in one query.
QHash<int, std::array<double, 12>> ejecutado_por_mes(Conexion& c, int anio, int hasta, int centro, int modo) {
    const QDate desde(anio, 1, 1), fin = fin_mes(anio, hasta);
    QVariantList v{desde, fin.addDays(1)};
    QString sql;
    if (modo == Contable) {
        // The link of the line's own centre to the line's account (one at most: it is the key).
        sql = QStringLiteral("SELECT r.das_id_cc, MONTH(a.as_fecha), SUM(r.das_debe - r.das_haber) FROM ren_asiento r INNER JOIN "
                             "enc_asiento a ON r.das_id = a.as_id INNER JOIN ctroc_ctac k ON k.id_cc = r.das_id_cc AND "
                             "k.id_cta_contable = r.das_cc_asi WHERE a.as_fecha >= ? AND a.as_fecha < ?");
        if (centro != 0) {
            sql += QStringLiteral(" AND r.das_id_cc = ?");
            v << centro;
        }
        sql += QStringLiteral(" GROUP BY r.das_id_cc, MONTH(a.as_fecha)");
    } else {
        sql = QStringLiteral("SELECT r.id_cc, MONTH(e.fecha_declaracion), SUM(%1) FROM rencompra r INNER JOIN enccompra e "
                             "ON e.codprov = r.codprov AND e.numero = r.numero AND e.tipo_doc = r.tipo_doc LEFT JOIN tipo_doc t "
                             "ON t.td_tipo = e.tipo_doc WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ? AND %2")
                  .arg(kCompraEjecutada, kCompraVigente);
        if (centro != 0) {
            sql += QStringLiteral(" AND r.id_cc = ?");
            v << centro;
        }
        sql += QStringLiteral(" GROUP BY r.id_cc, MONTH(e.fecha_declaracion)");
    }
    QHash<int, std::array<double, 12>> r;
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        if (rs.campo(0).isNull()) continue;
        const int m = a_entero(rs.campo(1));
        if (m >= 1 && m <= 12) r[a_entero(rs.campo(0))][size_t(m - 1)] += suma_de_columna(c, rs.campo(2), decimales_ejecutado(modo));
    }
    return r;
}

// `partida`: the centre's budget figure of the month (January when mes is 0).
MontosPartida montos_de(int mes, double partida, const std::array<double, 12>& por_mes) {
    // The amounts from 1 January are the running sums of the months (the figures of
    // monto_mes_ejecutado and saldo_mes_ejecutado, month by month).
    std::array<double, 12> acumulado{};
    double suma = 0;
    for (int k = 0; k < 12; ++k) acumulado[size_t(k)] = suma += por_mes[size_t(k)];
    MontosPartida m;
    m.monto_partida = partida;
    if (mes == 0) {
        m.montos_ejecutados = por_mes;
        m.saldos_ejecutados = acumulado;
    } else {
        m.montos_ejecutados[0] = por_mes[size_t(mes - 1)];
        m.saldos_ejecutados[0] = acumulado[size_t(mes - 1)];
    }
    return m;
}

}  // namespace

MontosPartida calcular_montos_partida(Conexion& c, int anio, int mes, int centro, int modo) {
    const auto e = ejecutado_por_mes(c, anio, mes == 0 ? 12 : mes, centro, modo);
    return montos_de(mes, monto_mes_partida(c, anio, mes == 0 ? 1 : mes, centro), e.value(centro));
}

void generar_reporte_presupuesto(Conexion& c, Hoja& h, const OpcionesPresupuestoCentros& o) {
    dimensionar_hoja_reporte(h, 5, h.columnas() > 0 ? h.columnas() : (o.mes == 0 ? 34 : 12));
    const QString periodo = o.mes == 0 ? QStringLiteral("Enero - Diciembre") : nombre_mes(o.mes);
    preparar_encabezado_reporte(h, QStringLiteral("Presupuesto año %1 mes %2").arg(o.anio).arg(periodo), 1, false, 0, 0, 0, 0,
                                false, 2);
    // The types with their centres (of one type, of one centre), by type and centre, each centre
    // with its budget row of the month (the row's key is its date and centre), in one read.
    QString sql = QStringLiteral("SELECT t.tcc_id, t.descripcion, c.cc_id, c.descripcion, p.tpm_mon, p.tpm_tot FROM tipo_centro_costo t "
                                 "INNER JOIN centro_costo c ON c.tcc_id = t.tcc_id LEFT JOIN trab_ppto_mes p ON p.tpm_par = c.cc_id "
                                 "AND p.tpm_fec = ? WHERE 1 = 1");
    QVariantList v{fin_mes(o.anio, o.mes == 0 ? 1 : o.mes)};
    if (o.tipo != 0) {
        sql += QStringLiteral(" AND t.tcc_id = ?");
        v << o.tipo;
    }
    if (o.partida != 0) {
        sql += QStringLiteral(" AND c.cc_id = ?");
        v << o.partida;
    }
    struct Centro {
        ItemCodigo centro;
        double partida;
    };
    std::vector<std::pair<ItemCodigo, std::vector<Centro>>> tipos;
    {
        Recordset rs;
        rs.abrir(c, sql + QStringLiteral(" ORDER BY t.tcc_id, c.cc_id"), v);
        for (; !rs.eof(); rs.siguiente()) {
            const int tipo = a_entero(rs.campo(0));
            if (tipos.empty() || tipos.back().first.id != tipo) tipos.push_back({{tipo, a_texto(rs.campo(1))}, {}});
            // a centre without a row of the month: 0
            tipos.back().second.push_back({{a_entero(rs.campo(2)), a_texto(rs.campo(3))}, monto_de_fila(rs.campo(4), rs.campo(5))});
        }
    }
    // The executed amounts of every centre at once.
    const auto ejecutados = ejecutado_por_mes(c, o.anio, o.mes == 0 ? 12 : o.mes, o.partida, o.modo);
    for (const auto& [t, centros] : tipos) {
        QString lista;
        agregar_encabezado_tipo(h, o.mes);
        const int primera = h.filas() + 1;
        for (const Centro& cc : centros) {
            const MontosPartida m = montos_de(o.mes, cc.partida, ejecutados.value(cc.centro.id));
            lista += QString::number(cc.centro.id) + u',';
            agregar_fila_partida(h, o.mes, QString::number(cc.centro.id), cc.centro.descripcion, m);
        }
        agregar_titulo_tipo(h, primera, t.descripcion);
        agregar_total_tipo(h, primera, t.descripcion);
        if (o.inventario) agregar_movimientos_inventario(c, h, o, lista + QStringLiteral("-1"));
    }
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
