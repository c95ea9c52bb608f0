#include "app/empresa_demo.h"

#include "accounting/plan_cuentas.h"
#include "app/usuarios.h"
#include "config/datos_empresa.h"
#include "config/tasas_iva_config.h"
#include "config/tipos_doc_config.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "finance/cuentas_banco.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos_manuales.h"
#include "masters/articulos.h"
#include "masters/clasificaciones.h"
#include "masters/clientes.h"
#include "masters/proveedores.h"
#include "masters/tablas_codigo.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "taxes/retenciones.h"
#include "taxes/tasas_igtf.h"

#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace morvel {

namespace {

const QString kTipoUsuario = QStringLiteral("V");
const QString kCodigoUsuario = QStringLiteral("000000000");

void exigir(bool hecho, const QString& que) {
    if (!hecho) throw ErrorBD(QStringLiteral("No se pudo crear ") + que + QStringLiteral(" de la empresa de demostración"));
}

// Every right of the default user: every menu code with every flag, every document type and
// the stock, payment and advanced rights of its own record.
void conceder_todo(Conexion& c) {
    QStringList modulos;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo FROM menu WHERE LENGTH(codigo) = 2 ORDER BY codigo"));
        for (; !rs.eof(); rs.siguiente()) modulos << rs.campo(0).toString();
    }
    // A grant meets no code the user holds already: the rows the new company gave it go first.
    c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE tipo = ? AND codigo = ?"), {kTipoUsuario, kCodigoUsuario});
    Banderas b;
    b.lectura = false;
    exigir(conceder_modulos(c, kTipoUsuario, kCodigoUsuario, modulos, b) > 0, QStringLiteral("los derechos"));
    QStringList documentos;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT td_tipo FROM tipo_doc ORDER BY td_tipo"));
        for (; !rs.eof(); rs.siguiente()) documentos << rs.campo(0).toString();
    }
    std::optional<DatosUsuario> u = cargar_usuario(c, kCodigoUsuario);
    exigir(u.has_value(), QStringLiteral("el usuario"));
    u->activo = u->alerta_inv = u->inventario = u->incluir = u->modificar = u->eliminar = u->pagos = u->pedido = u->mod_cv =
        u->avanzado = u->pre_vta = true;
    u->lectura = false;
    u->cajero = false;
    u->nombre = QStringLiteral("CONTABLE");
    exigir(guardar_usuario(c, *u, documentos) == ResultadoUsuario::Modificado, QStringLiteral("el usuario"));
}

struct ArticuloDemo {
    const char* descripcion;
    const char* iva;
    double precio;
    double costo;
    double cantidad;
    const char* unidad;
};

const ArticuloDemo kArticulos[] = {
    {"Arroz blanco tipo I 1 kg", "E", 1.60, 1.10, 240, "UNIDAD"},
    {"Harina de maíz precocida 1 kg", "E", 1.45, 1.00, 300, "UNIDAD"},
    {"Pasta larga 1 kg", "E", 1.90, 1.30, 180, "UNIDAD"},
    {"Azúcar refinada 1 kg", "E", 1.70, 1.20, 200, "UNIDAD"},
    {"Café molido 500 g", "A", 6.20, 4.30, 90, "UNIDAD"},
    {"Aceite vegetal 1 L", "A", 3.80, 2.70, 120, "UNIDAD"},
    {"Margarina 500 g", "B", 2.40, 1.70, 80, "UNIDAD"},
    {"Leche en polvo 900 g", "E", 9.50, 7.10, 60, "UNIDAD"},
    {"Atún en lata 170 g", "A", 2.10, 1.45, 150, "UNIDAD"},
    {"Jabón de tocador 3 unidades", "A", 2.90, 2.00, 100, "PAQUETE"},
    {"Detergente en polvo 1 kg", "A", 4.60, 3.20, 70, "UNIDAD"},
    {"Papel higiénico 4 rollos", "A", 3.30, 2.30, 110, "PAQUETE"},
    {"Agua mineral 1,5 L", "A", 0.95, 0.60, 240, "UNIDAD"},
    {"Refresco de cola 2 L", "A", 2.25, 1.55, 144, "UNIDAD"},
    {"Galletas de soda 8 paquetes", "A", 2.60, 1.80, 96, "PAQUETE"},
    {"Salsa de tomate 397 g", "A", 2.15, 1.50, 85, "UNIDAD"},
    {"Mayonesa 445 g", "A", 3.40, 2.35, 75, "UNIDAD"},
    {"Caja de harina de maíz 20 kg", "E", 27.00, 19.50, 15, "CAJA"},
    {"Whisky escocés 750 ml", "C", 32.00, 22.00, 24, "UNIDAD"},
    {"Perfume importado 100 ml", "C", 58.00, 40.00, 12, "UNIDAD"},
};

struct ClienteDemo {
    const char* tipo;
    const char* codigo;
    const char* razonsocial;
    const char* contacto;
    const char* direccion;
    const char* telefono;
    const char* profesion;
    const char* zona;
    int credito;
};

const ClienteDemo kClientes[] = {
    {"J", "301234567", "Inversiones El Trigal, C.A.", "Pedro Méndez", "Av. Las Delicias, Maracay", "0243-2351100", "Comerciante", "Centro", 30},
    {"J", "402345678", "Bodega La Esquina, C.A.", "Rosa Salas", "Calle Páez 12, Maracay", "0243-2470033", "Comerciante", "Norte", 15},
    {"V", "012345678", "María Fernanda Rojas", "María Fernanda Rojas", "Urb. San Jacinto, casa 4, Maracay", "0414-4561200", "Docente", "Norte", 0},
    {"V", "014567890", "Carlos Eduardo Pérez", "Carlos Eduardo Pérez", "Res. El Limón, apto 3-B, Maracay", "0424-3332211", "Ingeniero", "Sur", 0},
    {"J", "405678901", "Distribuidora Aragua 2020, C.A.", "Luis Herrera", "Zona Industrial San Vicente, Maracay", "0243-5510099", "Comerciante", "Sur", 30},
    {"V", "018765432", "Ana Lucía Gómez", "Ana Lucía Gómez", "Calle Mariño 45, Turmero", "0412-7654321", "Contador", "Este", 0},
    {"J", "406789012", "Restaurante El Fogón, C.A.", "José Rivas", "Av. Bolívar Este 88, Maracay", "0243-2464455", "Comerciante", "Centro", 15},
    {"V", "020123456", "Jesús Alberto Díaz", "Jesús Alberto Díaz", "Barrio Sorocaima, calle 3, Turmero", "0416-9876543", "Médico", "Este", 0},
    {"J", "407890123", "Farmacia Santa Rita, C.A.", "Carmen Oropeza", "Calle López Aveledo 7, Maracay", "0243-2338877", "Comerciante", "Centro", 30},
    {"V", "009876543", "Luisa Elena Martínez", "Luisa Elena Martínez", "Urb. La Soledad, calle 2, Maracay", "0426-1239876", "Abogado", "Norte", 0},
};

struct ProveedorDemo {
    const char* tipo;
    const char* codigo;
    const char* nombre;
    const char* direccion;
    const char* telefono;
    const char* credito;
};

const ProveedorDemo kProveedores[] = {
    {"J", "300111222", "Alimentos Polar Centro, C.A.", "Zona Industrial, Valencia", "0241-8741000", "30"},
    {"J", "300222333", "Distribuidora Mayor del Centro, C.A.", "Av. Henry Ford, Valencia", "0241-8325500", "15"},
    {"J", "300333444", "Higiene y Hogar, S.A.", "Zona Industrial Los Guayos, Carabobo", "0241-8771200", "30"},
    {"J", "300444555", "Bebidas del Llano, C.A.", "Carretera Nacional, San Juan de los Morros", "0246-4312200", "21"},
    {"J", "300555666", "Importadora Caribe, C.A.", "Av. Soublette, La Guaira", "0212-3310450", "45"},
};

// The chart of accounts of a small shop: grouping accounts by code length (1, 3, 6 characters)
// and the movement accounts (10) that the postings name. Nature: 0 debit, 1 credit.
struct CuentaDemo {
    const char* codigo;
    const char* descripcion;
    int haber;
    bool banco_caja = false;
};

const CuentaDemo kPlanCuentas[] = {
    {"1", "ACTIVO", 0},
    {"1.1", "ACTIVO CIRCULANTE", 0},
    {"1.1.01", "EFECTIVO Y EQUIVALENTES", 0},
    {"1.1.01.001", "Caja principal", 0, true},
    {"1.1.01.002", "Caja chica", 0, true},
    {"1.1.01.003", "Banco del Centro, cuenta corriente", 0, true},
    {"1.1.02", "CUENTAS POR COBRAR", 0},
    {"1.1.02.001", "Cuentas por cobrar clientes", 0},
    {"1.1.02.002", "Anticipos a proveedores", 0},
    {"1.1.03", "IMPUESTOS POR RECUPERAR", 0},
    {"1.1.03.001", "IVA crédito fiscal", 0},
    {"1.1.03.002", "IVA retenido por clientes", 0},
    {"1.1.03.003", "ISLR retenido por clientes", 0},
    {"1.1.04", "INVENTARIOS", 0},
    {"1.1.04.001", "Inventario de mercancía", 0},
    {"2", "PASIVO", 1},
    {"2.1", "PASIVO CIRCULANTE", 1},
    {"2.1.01", "CUENTAS POR PAGAR", 1},
    {"2.1.01.001", "Cuentas por pagar proveedores", 1},
    {"2.1.01.002", "Nómina por pagar", 1},
    {"2.1.02", "IMPUESTOS POR PAGAR", 1},
    {"2.1.02.001", "IVA débito fiscal", 1},
    {"2.1.02.002", "Retenciones de IVA por enterar", 1},
    {"2.1.02.003", "Retenciones de ISLR por enterar", 1},
    {"2.1.02.004", "IGTF por pagar", 1},
    {"3", "PATRIMONIO", 1},
    {"3.1", "CAPITAL", 1},
    {"3.1.01", "CAPITAL SOCIAL", 1},
    {"3.1.01.001", "Capital social suscrito y pagado", 1},
    {"3.2", "RESULTADOS", 1},
    {"3.2.01", "RESULTADOS DEL EJERCICIO", 1},
    {"3.2.01.001", "Utilidad del ejercicio", 1},
    {"3.2.01.002", "Pérdida del ejercicio", 0},
    {"4", "INGRESOS", 1},
    {"4.1", "INGRESOS POR VENTAS", 1},
    {"4.1.01", "VENTAS", 1},
    {"4.1.01.001", "Ventas de mercancía", 1},
    {"4.1.01.002", "Devoluciones en ventas", 0},
    {"4.2", "OTROS INGRESOS", 1},
    {"4.2.01", "INGRESOS DIVERSOS", 1},
    {"4.2.01.001", "Otros ingresos", 1},
    {"5", "COSTOS", 0},
    {"5.1", "COSTO DE VENTAS", 0},
    {"5.1.01", "COMPRAS", 0},
    {"5.1.01.001", "Compras de mercancía", 0},
    {"6", "GASTOS", 0},
    {"6.1", "GASTOS OPERATIVOS", 0},
    {"6.1.01", "GASTOS GENERALES", 0},
    {"6.1.01.001", "IGTF pagado", 0},
    {"6.1.01.002", "Comisiones bancarias", 0},
    {"6.1.01.003", "IVA no deducible", 0},
    {"6.1.01.004", "Otros egresos", 0},
};

// The accounts the postings read.
const QString kCuentaCaja = QStringLiteral("1.1.01.001");
const QString kCuentaCajaChica = QStringLiteral("1.1.01.002");
const QString kCuentaBanco = QStringLiteral("1.1.01.003");
const QString kCuentaCxc = QStringLiteral("1.1.02.001");
const QString kCuentaAnticipos = QStringLiteral("1.1.02.002");
const QString kCuentaCreditoFiscal = QStringLiteral("1.1.03.001");
const QString kCuentaIvaRetenidoClientes = QStringLiteral("1.1.03.002");
const QString kCuentaIslrRetenidoClientes = QStringLiteral("1.1.03.003");
const QString kCuentaCxp = QStringLiteral("2.1.01.001");
const QString kCuentaNomina = QStringLiteral("2.1.01.002");
const QString kCuentaDebitoFiscal = QStringLiteral("2.1.02.001");
const QString kCuentaRetencionIva = QStringLiteral("2.1.02.002");
const QString kCuentaRetencionIslr = QStringLiteral("2.1.02.003");
const QString kCuentaIgtfPorPagar = QStringLiteral("2.1.02.004");
const QString kCuentaUtilidad = QStringLiteral("3.2.01.001");
const QString kCuentaPerdida = QStringLiteral("3.2.01.002");
const QString kCuentaVentas = QStringLiteral("4.1.01.001");
const QString kCuentaDevoluciones = QStringLiteral("4.1.01.002");
const QString kCuentaOtrosIngresos = QStringLiteral("4.2.01.001");
const QString kCuentaCompras = QStringLiteral("5.1.01.001");
const QString kCuentaIgtfPagado = QStringLiteral("6.1.01.001");
const QString kCuentaComisiones = QStringLiteral("6.1.01.002");
const QString kCuentaIvaNoDeducible = QStringLiteral("6.1.01.003");
const QString kCuentaOtrosEgresos = QStringLiteral("6.1.01.004");

// The chart, and every place the postings read an account from: the company record, the
// document types' IVA accounts, the withholding concepts, the cash boxes and a bank account.
// (The articles take theirs when they are written.)
void preparar_contabilidad(Conexion& c) {
    for (const CuentaDemo& k : kPlanCuentas) {
        CuentaContable cuenta;
        cuenta.codigo = QString::fromLatin1(k.codigo);
        cuenta.descripcion = QString::fromUtf8(k.descripcion);
        cuenta.movimiento = cuenta.codigo.size() == 10;
        const QChar clase = cuenta.codigo.at(0);
        cuenta.edo_resul = clase >= QLatin1Char('4');
        cuenta.bal_gen = !cuenta.edo_resul;
        cuenta.haber = k.haber;
        cuenta.banco_caja = k.banco_caja;
        guardar_cuenta_contable(c, cuenta);
    }
    guardar_registro_empresa(c, {{QStringLiteral("cc_cxc"), kCuentaCxc},
                                 {QStringLiteral("cc_cxp"), kCuentaCxp},
                                 {QStringLiteral("cc_resul"), kCuentaUtilidad},
                                 {QStringLiteral("cc_deficit"), kCuentaPerdida},
                                 {QStringLiteral("cc_tc"), kCuentaComisiones},
                                 {QStringLiteral("cc_td"), kCuentaComisiones},
                                 {QStringLiteral("cc_islr"), kCuentaIslrRetenidoClientes},
                                 {QStringLiteral("cc_tr"), kCuentaComisiones},
                                 {QStringLiteral("cc_igtf"), kCuentaIgtfPagado},
                                 {QStringLiteral("cc_vigtf"), kCuentaIgtfPorPagar},
                                 {QStringLiteral("cc_cigtf"), kCuentaIgtfPagado},
                                 {QStringLiteral("cc_oi"), kCuentaOtrosIngresos},
                                 {QStringLiteral("cc_oe"), kCuentaOtrosEgresos},
                                 // A shop sells from its stock: the sale checks it.
                                 {QStringLiteral("val_inv"), sesion().dialecto_verdadero}});

    // Document types: their IVA accounts; invoices, credit notes and purchase invoices move
    // the stock.
    for (TipoDoc t : leer_tipos_doc(c)) {
        t.cc_iva_v = kCuentaDebitoFiscal;
        t.cc_iva_c = kCuentaCreditoFiscal;
        t.cc_iva_nd = kCuentaIvaNoDeducible;
        if (t.tipo == QLatin1String("FV") || t.tipo == QLatin1String("NC") || t.tipo == QLatin1String("FC")) t.inventario = true;
        guardar_tipo_doc(t);
    }

    // Withholding concepts: what clients withhold from the shop (an asset) and what the shop
    // withholds from its suppliers (owed to the tax office).
    for (const auto& [descripcion, porcentaje] :
         std::vector<std::pair<QString, double>>{{QStringLiteral("Retención IVA 75%"), 75}, {QStringLiteral("Retención IVA 100%"), 100}}) {
        ConceptoRetencion r;
        r.descripcion = descripcion;
        r.porcentaje = porcentaje;
        r.cuenta_venta = kCuentaIvaRetenidoClientes;
        r.cuenta_compra = kCuentaRetencionIva;
        guardar_concepto_retencion(c, false, r, QStringLiteral("Retenciones de IVA"));
    }
    {
        ConceptoRetencion r;
        r.descripcion = QStringLiteral("Honorarios profesionales");
        r.porcentaje = 3;
        r.cuenta_venta = kCuentaIslrRetenidoClientes;
        r.cuenta_compra = kCuentaRetencionIslr;
        guardar_concepto_retencion(c, true, r, QStringLiteral("Retenciones de ISLR"));
        r.descripcion = QStringLiteral("Servicios");
        r.porcentaje = 2;
        guardar_concepto_retencion(c, true, r, QStringLiteral("Retenciones de ISLR"));
    }

    // The cash boxes of every new company, each on its account.
    const QHash<QString, QString> cajas{{QStringLiteral("CAJA_PRINCIPAL"), kCuentaCaja},
                                        {QStringLiteral("CAJA_CHICA"), kCuentaCajaChica},
                                        {QStringLiteral("CAJA_ANT_PROVEEDOR"), kCuentaAnticipos},
                                        {QStringLiteral("CAJA_NOMINA_X_PAGAR"), kCuentaNomina}};
    for (auto it = cajas.cbegin(); it != cajas.cend(); ++it) {
        std::optional<CuentaBancaria> caja = leer_cuenta_bancaria(c, it.key());
        if (!caja) continue;
        caja->cc_banco = it.value();
        guardar_cuenta_bancaria(c, *caja);
    }
    // One bank account.
    const QString banco = QStringLiteral("BANCO DEL CENTRO");
    guardar_fila_bancaria(c, ListaBancaria::Bancos, 0, banco);
    CuentaBancaria cuenta;
    cuenta.codigo = QStringLiteral("0175-0012-34-0001234567");
    cuenta.descripcion = QStringLiteral("Banco del Centro, cuenta corriente");
    for (const FilaBancaria& b : leer_lista_bancaria(c, ListaBancaria::Bancos))
        if (b.descripcion == banco) cuenta.id_banco = b.id;
    cuenta.cc_banco = kCuentaBanco;
    exigir(validar_cuenta_bancaria(cuenta, banco).isEmpty(), QStringLiteral("la cuenta bancaria"));
    guardar_cuenta_bancaria(c, cuenta);
}

// The open-ended rate of a letter from `desde`: an earlier period of the letter that reaches it
// ends the day before; the same rate that the company's creation started later starts then.
void tasa_actual(Conexion& c, const QString& letra, const QDate& desde, double valor) {
    bool puesta = false;
    for (TasaIva t : leer_tasas_iva(c)) {
        if (t.letra != letra) continue;
        if (t.desde < desde && (!t.hasta || *t.hasta >= desde)) {
            t.hasta = desde.addDays(-1);
            guardar_tasa_iva(t);
        } else if (t.desde >= desde && !t.hasta && t.valor == valor && !puesta) {
            t.desde = desde;
            guardar_tasa_iva(t);
            puesta = true;
        }
    }
    if (puesta) return;
    TasaIva t;
    t.letra = letra;
    t.desde = desde;
    t.valor = valor;
    guardar_tasa_iva(t);
}

}  // namespace

void llenar_empresa_demo(Conexion& c) {
    instalar_motor_inventario();
    const QDate hoy_demo = hoy();
    Transaccion transaccion(c);

    // The user first: every other routine checks its rights.
    conceder_todo(c);

    guardar_registro_empresa(c, {{QStringLiteral("rif"), QStringLiteral("J401234567")},
                                 {QStringLiteral("razonsocial"), kDemoRazonSocial},
                                 {QStringLiteral("dirfiscal"), QStringLiteral("Av. Bolívar Oeste, Edif. Samán, local 3, Maracay, Aragua")},
                                 {QStringLiteral("tel1"), QStringLiteral("0243-2345678")},
                                 {QStringLiteral("tel2"), QStringLiteral("0414-4445566")},
                                 {QStringLiteral("email"), QStringLiteral("ventas@lossamanes.com.ve")},
                                 {QStringLiteral("ciudad"), QStringLiteral("Maracay")}});

    // IVA: general, reduced and luxury (general plus the additional rate) from 2024.
    const QDate vigencia(2024, 1, 1);
    tasa_actual(c, QStringLiteral("A"), vigencia, 16);
    tasa_actual(c, QStringLiteral("B"), vigencia, 8);
    tasa_actual(c, QStringLiteral("C"), vigencia, 31);

    // The books: chart of accounts and the accounts every posting reads; stock validation on.
    preparar_contabilidad(c);

    // The ways a sale is paid, with their IGTF rate and the fiscal printer's payment code: the
    // counter sale of a fiscal printer takes its payments by them ("Total General IGTF").
    guardar_tasa_igtf(c, {0, QStringLiteral("Efectivo Bolívares"), QStringLiteral("01"), 0});
    guardar_tasa_igtf(c, {0, QStringLiteral("Divisas"), QStringLiteral("02"), 3});

    // One warehouse; its first location sells and buys.
    const int almacen = guardar_almacen(0, QStringLiteral("Almacén Principal"), QStringLiteral("Planta baja"), 0, QString(), 0);
    const QString ubicacion = descripcion_de_ubicacion(ubicacion_de_uso(almacen, UsoUbicacion::Venta));
    exigir(!ubicacion.isEmpty(), QStringLiteral("la ubicación"));

    const TablaCodigo* unidad = tabla_codigo(QStringLiteral("unidad"));
    const TablaCodigo* profesion = tabla_codigo(QStringLiteral("profesion"));
    QHash<QString, int> unidades, profesiones, zonas;
    for (const auto& [nombre, cantidad] : std::vector<std::pair<QString, double>>{
             {QStringLiteral("UNIDAD"), 1}, {QStringLiteral("PAQUETE"), 1}, {QStringLiteral("CAJA"), 12}, {QStringLiteral("KILOGRAMO"), 1}})
        unidades[nombre] = guardar_fila_codigo(*unidad, 0, nombre, cantidad);
    for (const char* p : {"Comerciante", "Docente", "Ingeniero", "Contador", "Médico", "Abogado"})
        profesiones[QString::fromUtf8(p)] = guardar_fila_codigo(*profesion, 0, QString::fromUtf8(p));
    // Sales zones of every city (the zone window writes them the same way).
    int n_zona = 0;
    for (const char* z : {"Centro", "Norte", "Sur", "Este"}) {
        c.ejecutar(QStringLiteral("INSERT INTO zonas (zon_cod, zon_des, zon_ciu) VALUES (?, ?, NULL)"),
                   {QStringLiteral("Z%1").arg(++n_zona, 2, 10, QLatin1Char('0')), QString::fromUtf8(z)});
        zonas[QString::fromUtf8(z)] = int(c.ultimo_id());
    }
    for (const auto& [codigo, nombre, correo] : std::vector<std::tuple<QString, QString, QString>>{
             {QStringLiteral("V01"), QStringLiteral("Daniel Castillo"), QStringLiteral("dcastillo@lossamanes.com.ve")},
             {QStringLiteral("V02"), QStringLiteral("Patricia Moreno"), QStringLiteral("pmoreno@lossamanes.com.ve")},
             {QStringLiteral("V03"), QStringLiteral("Ramón Ugueto"), QStringLiteral("rugueto@lossamanes.com.ve")}}) {
        VendedorExterno v;
        v.codigo = codigo;
        v.nombre = nombre;
        v.correo = correo;
        v.direccion = QStringLiteral("Maracay");
        v.comision = 3;
        guardar_vendedor_externo(v);
    }

    // Two workers: a warehouse clerk (the requester of stock movements) and a driver. The payroll
    // that owns them lives in another program: rows written as its import leaves them.
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, venezolano, cedula, chofer) VALUES "
                              "(1, 'José', 'Hernández', 'V', '15123456', 0), (2, 'Luis', 'Arteaga', 'V', '17654321', -1)"));

    // Suppliers.
    std::vector<QString> proveedores;
    for (const ProveedorDemo& p : kProveedores) {
        DatosProveedor d;
        d.codprov = kNuevo;
        d.tipo = QString::fromLatin1(p.tipo);
        d.codigo = QString::fromLatin1(p.codigo);
        d.nombre = QString::fromUtf8(p.nombre);
        d.direccion = QString::fromUtf8(p.direccion);
        d.tel1 = QString::fromLatin1(p.telefono);
        d.credito = QString::fromLatin1(p.credito);
        exigir(guardar_proveedor(d, nullptr, QStringLiteral("Proveedores"), nullptr), QStringLiteral("un proveedor"));
        proveedores.push_back(d.codprov);
    }

    // Articles.
    std::vector<QString> codigos;
    int n = 0;
    for (const ArticuloDemo& a : kArticulos) {
        DatosArticulo d;
        d.codigo = QStringLiteral("%1").arg(++n, 7, 10, QLatin1Char('0'));
        d.descripcion = QString::fromUtf8(a.descripcion);
        d.caracteristica = d.descripcion;
        d.especificacion = QStringLiteral(" ");
        d.tipoart = QStringLiteral("Inventario");
        d.tipoiva = QString::fromLatin1(a.iva);
        d.gruart = QStringLiteral("001");
        d.precio = a.precio;
        d.precio2 = d.precio3 = d.precio4 = a.precio;
        d.cod_alm = almacen;
        d.cod_uni = unidades.value(QString::fromLatin1(a.unidad));
        d.venta = -1;
        d.stock_min = 10;
        d.cc_venta = kCuentaVentas;
        d.cc_dev = kCuentaDevoluciones;
        d.cc_compra = kCuentaCompras;
        codigos.push_back(guardar_registro_articulo(d, QStringLiteral("Artículos")).codigo);
    }

    // Opening stock: one entry from the first supplier, confirmed.
    MovimientoManual m;
    m.almacen = almacen;
    m.signo = 1;
    m.fecha = hoy_demo.addDays(-30);
    m.clasificacion = 2;
    m.solicitante = proveedores.front();
    m.comentario = QStringLiteral("Inventario inicial");
    for (size_t i = 0; i < codigos.size(); ++i) {
        LineaMovimiento l;
        l.codigo = codigos[i];
        l.descripcion = QString::fromUtf8(kArticulos[i].descripcion);
        l.ubicacion = ubicacion;
        l.cantidad = kArticulos[i].cantidad;
        l.costo = kArticulos[i].costo;
        m.lineas.push_back(l);
    }
    const int mov = guardar_movimiento_manual(m);
    confirmar_movimiento(mov, almacen, 1);

    // Clients.
    for (const ClienteDemo& k : kClientes) {
        DatosCliente d;
        d.tipo = QString::fromLatin1(k.tipo);
        d.codigo = QString::fromLatin1(k.codigo);
        d.razonsocial = QString::fromUtf8(k.razonsocial);
        d.nombre = QString::fromUtf8(k.contacto);
        d.direccion = QString::fromUtf8(k.direccion);
        d.tel1 = QString::fromLatin1(k.telefono);
        d.juridico = d.tipo == QLatin1String("J");
        d.cod_pro = profesiones.value(QString::fromUtf8(k.profesion));
        d.cod_zona = zonas.value(QString::fromUtf8(k.zona));
        d.credito = k.credito;
        d.fec_ncto = hoy_demo;  // the form gives today when no birth date is chosen
        d.tipo_pro = k.credito > 0 ? 1 : 0;
        exigir(guardar_cliente(d, DetallesCliente{}, true, QStringLiteral("Clientes"), nullptr), QStringLiteral("un cliente"));
    }

    // A few invoices of the last days, posted to stock.
    struct FacturaDemo {
        int cliente;
        int dias;
        std::vector<std::pair<int, double>> renglones;  // article index, quantity
    };
    const FacturaDemo facturas[] = {
        {0, 6, {{0, 20}, {1, 30}, {4, 5}}},
        {2, 4, {{5, 2}, {8, 4}, {12, 6}}},
        {4, 3, {{17, 2}, {10, 6}}},
        {6, 1, {{13, 12}, {16, 3}, {6, 4}}},
        {3, 0, {{18, 1}, {14, 2}}},
    };
    // The sales form's rights are those of its menu code (the form sets it when it opens).
    menu_codigo_actual() = QStringLiteral("04.004");
    for (const FacturaDemo& f : facturas) {
        const ClienteDemo& k = kClientes[f.cliente];
        const QDate fecha = hoy_demo.addDays(-f.dias);
        DocumentoVenta doc;
        EncabezadoVenta& e = doc.encabezado;
        e.tipo_doc = e.tipo_doca = QStringLiteral("FV");
        e.tipo = QString::fromLatin1(k.tipo);
        e.codcli = QString::fromLatin1(k.codigo);
        e.fecha_emision = e.fecha_iva = e.fecha_islr = e.fecha_islr2 = fecha;
        e.fecha_vence = fecha.addDays(k.credito);
        e.direccion = QString::fromUtf8(k.direccion);
        TasasIva tasas(fecha);
        for (const auto& [i, cantidad] : f.renglones) {
            const ArticuloDemo& a = kArticulos[i];
            RenglonVenta r;
            r.codigo = r.cod_aux = codigos[size_t(i)];
            r.descripcion = QString::fromUtf8(a.descripcion);
            r.cantidad = cantidad;
            r.precio = a.precio;
            r.tipo_iva = r.tipo_iva2 = QString::fromLatin1(a.iva);
            r.porc_iva = tasas.tasa(r.tipo_iva);
            r.almacen = almacen;
            r.almacen_desc = QStringLiteral("Almacén Principal");
            calcular_renglon(r, false);
            doc.renglones.push_back(r);
        }
        const TotalesVenta t = calcular_totales_venta(doc.renglones, EntradaTotales{}, tasas);
        e.subtotal = t.base;
        e.texcenta = t.exento;
        e.tiva = t.iva;
        e.total = t.total;
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.documento_mov = QStringLiteral("FI");
        op.nombre_cliente = QString::fromUtf8(k.razonsocial);
        ContextoValidacionVenta cv;
        cv.porcentaje_iva_general = tasas.tasa(QStringLiteral("A"));
        cv.numero_texto = kNuevo;
        exigir(validar_documento_venta(doc, cv, op), QStringLiteral("una factura"));
        const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
        exigir(r.guardado, QStringLiteral("una factura"));
        exigir(registrar_inventario_documento(QStringLiteral("FV"), QString::number(r.numero),
                                              e.tipo + QLatin1Char(' ') + e.codcli, true, fecha, false, false),
               QStringLiteral("el inventario de una factura"));
    }
    for (const QString& codigo : codigos) actualizar_existencia_articulo(codigo);
    transaccion.confirmar();
}

}  // namespace morvel
